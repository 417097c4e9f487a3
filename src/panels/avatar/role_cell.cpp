/*
 * Turns a tap on a role into a change of the player's avatar. An ordinary role is posted to the
 * server when the select scene is online and handed straight to the scene otherwise. The upload
 * role first has a picture picked, decoded and cropped, and is then posted with it. Both posts go
 * through HttpUpdateRole, which changes the scene's role only after the reply is accepted.
 */
#include "panels/avatar/role_cell.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "engine/device/gallery.h"
#include "foundation/config/lib_config.h"
#include "foundation/net/http_task.h"
#include "foundation/store/cache.h"
#include "foundation/util/digest.h"
#include "panels/avatar/image_cropper.h"
#include "platform/player/avatars.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "scenes/select/select_manager.h"

REGISTER_QML_TYPE(RoleTable);
REGISTER_QML_TYPE(RoleCell);

namespace {

constexpr int kUploadSide = 200;
constexpr int kUploadQuality = 75;

QByteArray EncodeJpeg(const QImage& image) {
    QBuffer jpeg;
    image.save(&jpeg, "JPEG", kUploadQuality);
    return jpeg.data();
}

// The cache key is the digest of the player's own picture URL; without this a later lookup under
// that key could still find the old picture.
void ForgetUploadedPicture() {
    if (YLibConfig::g_isUseCache) SQLCache::DeleteCache(YUtil::GetStringMD5(UMO::MakeUploadRoleURL(UMO::g_iUserID)));
}

}  // namespace

void RoleCell::Awake() { connect(m_Icon->Button(), &YButton::OnClick, this, &RoleCell::OnClick); }

void RoleCell::UpdateCell(YTable<int>* /*table*/, int /*index*/, const int& role) {
    const bool isCurrent = role == UMO::g_iRole;
    m_iRole = role;
    m_Icon->SetIcon(role, isCurrent ? UMO::g_iUserID : 0);
    m_Selected->SetActive(isCurrent);
}

Task<> RoleCell::OnClick() {
    UMO::g_Sound->PlayOK();
    if (m_isBusy) co_return;
    // Lives as long as the coroutine, so the flag clears on each way out, and a tap during the
    // awaited work gets no further than the sound.
    const QScopedValueRollback busy(m_isBusy, true);
    if (m_iRole == UMORole::IdUpload) {
        co_await UploadPicture();
    } else if (SelectManager::Instance->IsOnline) {
        co_await HttpUpdateRole(m_iRole);
    } else {
        SelectManager::Instance->UpdateRole(m_iRole);
    }
}

Task<> RoleCell::UploadPicture() {
    if (Gallery::IsBusy()) co_return;
    const QString path = co_await Gallery::PickImage();
    // The player may take any time to pick, so another cropper can have opened since the tap.
    if (path.isEmpty() || ImageCropper::IsOpen()) co_return;
    const QImage picture = Gallery::Decode(Gallery::ReadFile(path));
    if (picture.isNull()) co_return;

    const QImage square = co_await ImageCropper::Crop(nullptr, picture, kUploadSide);
    if (!square.isNull()) co_await HttpUpdateRole(UMORole::IdUpload, EncodeJpeg(square));
}

Task<> RoleCell::HttpUpdateRole(int role, QByteArray imgData) {
    // The overlay alone: choosing a role neither asks for the scene's busy flag nor takes it.
    const QPointer<SelectManager> scene = SelectManager::Instance;
    scene->ShowProgress(true);
    const auto overlay = qScopeGuard([scene] {
        if (scene) scene->DismissProgress();
    });

    WebForm form;
    HttpTask::AddParam(form, "role", role);
    if (!imgData.isEmpty()) form.AddBinaryData("picture", imgData);
    // A picture decides the endpoint; the role is sent either way.
    const QString path = imgData.isEmpty() ? "Common/UpdateAccount.php" : "Common/UploadIcon.php";
    const HttpResult reply = co_await HttpTaskUMO::PostURL(path, form);
    if (!co_await AcceptReply(reply)) co_return;

    ForgetUploadedPicture();
    // A role named in the reply wins over the one asked for.
    scene->UpdateRole(reply.JSON.contains("role") ? Extensions::SafeInt(reply.JSON, "role") : role);
}
