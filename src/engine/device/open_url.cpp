#include "engine/device/open_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QString&)> s_Opener;
}

void OpenURL(const QString& url) {
    if (url.isEmpty()) return;
    if (s_Opener) return s_Opener(url);
    if (!QDesktopServices::openUrl(QUrl(url))) qWarning("There is no program to open an address with");
}

void SetURLOpener(std::function<void(const QString&)> opener) { s_Opener = std::move(opener); }
