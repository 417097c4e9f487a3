/*
 * Sends an address to the opener held in a file-wide variable when one is set, which counts as
 * success, and otherwise to the desktop.
 */
#include "engine/device/open_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QString&)> s_Opener;
}

bool OpenURL(const QString& url) {
    if (url.isEmpty()) return false;
    if (s_Opener) {
        s_Opener(url);
    } else if (!QDesktopServices::openUrl(QUrl(url))) {
        qWarning("There is no program to open an address with");
        return false;
    }
    return true;
}

void SetURLOpener(std::function<void(const QString&)> opener) { s_Opener = std::move(opener); }
