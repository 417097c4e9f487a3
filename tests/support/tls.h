#pragma once

#include <QSslConfiguration>

/// A new self-signed certificate for 127.0.0.1, with its key, for a server to present.
QSslConfiguration SelfSignedIdentity();
/// From now on this process's clients trust it.
void Trust(const QSslConfiguration& identity);
