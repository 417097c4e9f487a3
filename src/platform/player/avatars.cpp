/*
 * Decides which roles a user may show and supplies their icons and figures. Ids from
 * UMORole::IdUpload upwards take the path of a download by user id, the others come from g_Icon.
 * LoadExtraRole fills g_lstExtraRole, which EnsureRoleID consults, so it has to run first.
 */
#include "platform/player/avatars.h"

#include "engine/view/picture.h"
#include "foundation/config/lib_config.h"
#include "foundation/store/download_sprite.h"
#include "foundation/util/numbers.h"
#include "platform/managers/icon_manager.h"
#include "platform/roles/umo_role.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/managers.h"

namespace {

constexpr int kFirstNormalRole = 1;
/// A property of a picture that counts the icons asked of it.
constexpr const char* kIconTurn = "roleIconTurn";

constexpr bool IsUpload(int role) { return role >= UMORole::IdUpload; }

Sprite BuiltInIcon(int role) {
    // Without an icon manager the result is a null sprite.
    if (!UMO::g_Icon) return {};
    return IsUpload(role) ? UMO::g_Icon->GetIconUpload() : UMO::g_Icon->GetIcon(role);
}

Task<> ShowUploadedIcon(Picture* image, int role, int userID, int turn) {
    // The picture may be destroyed during the download; QPointer then turns null.
    const QPointer<Picture> target = image;
    const Sprite icon = co_await UMO::GetRoleIcon(role, userID);
    // A list's cell may have been given to another player meanwhile.
    if (target && !icon.IsNull() && target->property(kIconTurn) == turn) target->SetSprite(icon);
}

}  // namespace

void UMO::LoadExtraRole() {
    g_lstExtraRole.clear();
    for (const QString& piece : GetString("ExtraRole").split(',')) {
        const int role = YUtil::StrToI(piece);
        // Keeps 2 to 17 and upload ids: "1,12,40,65281" gives 12 and 65281.
        if ((role > kFirstNormalRole && role <= UMORole::IdReleased) || IsUpload(role)) g_lstExtraRole += role;
    }
}

int UMO::EnsureRoleID(int role) {
    // Roles 0 to 10 and uploads are free to all. Role 12 passes if g_lstExtraRole holds it, while
    // 30 becomes 1.
    const bool isFree = (role >= UMORole::IdComputer && role <= UMORole::IdNormal) || IsUpload(role);
    const bool isOwned = role <= UMORole::IdReleased && g_lstExtraRole.contains(role);
    return isFree || isOwned ? role : kFirstNormalRole;
}

// The path is appended without a separator, so g_strURLBase must end with its own slash.
QString UMO::MakeUploadRoleURL(int userID) { return g_strURLBase + "Common/Icon.php?ud=" + QString::number(userID); }

Task<Sprite> UMO::GetRoleIcon(int role, int userID) {
    if (!IsUpload(role)) co_return BuiltInIcon(role);
    if (g_strURLBase.isEmpty()) co_return Sprite();
    co_return co_await YUtilDB::DownloadSprite(MakeUploadRoleURL(userID), YLibConfig::g_isUseCache);
}

void UMO::SetRoleIcon(Picture* image, int role, int userID) {
    // The count also rises for built-in icons, so that a download still under way for the
    // picture's earlier user finds a different turn and is discarded. An unset property reads as
    // 0, which makes the first turn 1.
    const int turn = image->property(kIconTurn).toInt() + 1;
    image->setProperty(kIconTurn, turn);
    // An upload role without a user id gets the general upload icon instead of a download.
    if (IsUpload(role) && userID != 0) {
        ShowUploadedIcon(image, role, userID, turn);
    } else {
        image->SetSprite(BuiltInIcon(role));
    }
}

UMORole* UMO::MakeRole(Node* parent, int role, int userID) {
    // Role 5 loads the template "Role5"; all upload ids share "UploadRole", whose picture is then
    // filled in by user id.
    auto* figure = Spawn<UMORole>(IsUpload(role) ? "UploadRole" : "Role" + QString::number(role), parent);
    if (figure && IsUpload(role)) {
        SetRoleIcon(figure->GetUploadIconImage(), role, userID);
        figure->PlayAction(UMORole::Action::Normal, true);
    }
    return figure;
}
