#pragma once

#include <QStringList>

#include <optional>

#include "engine/assets/sprite.h"
#include "foundation/config/json.h"
#include "foundation/widgets/marquee_row.h"

/// The news of a newer version.
struct UpdateData {
    bool isForce = false;
    QString strText;
    QString strLink;
};

/// A web page that the operator wants to show in a popup.
struct KOLData {
    bool isPopup = false;
    /// It has been shown once with its delay.
    bool isShown = false;
    /// Seconds before the OK button unlocks.
    int iCloseDelay = 0;
    /// The page's address.
    QString strContent;
    QString strText;
    QString strButton;
};

struct NoticeData {
    int iType = 0;
    QString strTitle;
    QString strText;
};

struct NotificationData {
    int iTime = 0;
    QString strText;
};

// What the operator's start-up broadcast said.

namespace Global {

/// The player's country code, in upper case.
inline QString g_strCountry = "";
inline std::optional<UpdateData> g_Update;
inline std::optional<KOLData> g_KOL;

}  // namespace Global

namespace UMO {

inline int g_iGoogleSignInOption = 0;
inline QList<MarqueeRow> g_lstMarquee;
inline QStringList g_lstSayText;
inline QList<NotificationData> g_lstNotification;
inline QString g_strWelcomeRole = "";
inline QString g_strWallpaper;
inline Sprite g_txWallpaper;
/// The notices that wait to be shown, oldest first. Login replies add to them too.
inline QList<NoticeData> g_lstNotice;
/// The notices are being shown.
inline bool g_isOpenNotice = false;

/// Forgets what the last broadcast left, the advert settings included.
void ClearBroadcastData();
/// Queues each notice of a JSON array that has a content.
void AppendNotices(const Json& notices);

}  // namespace UMO
