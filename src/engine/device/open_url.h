#pragma once

#include <QString>

#include <functional>

/// Opens an address in the system's browser. False for the empty address, and when there is no browser.
bool OpenURL(const QString& url);

/// Hands the addresses to `opener` instead of the system; none restores the system.
void SetURLOpener(std::function<void(const QString& url)> opener);
