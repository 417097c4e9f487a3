#include "panels/member/login_code.h"

#include "engine/tween/tweens.h"
#include "foundation/net/http_task.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"

REGISTER_QML_TYPE(LoginCode);

namespace {

constexpr double kFadeSeconds = 0.2;

}  // namespace

Task<> LoginCode::HttpCheckLoginCode() {
    WebForm form;
    HttpTask::AddParam(form, "type", 1);
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/LoginCode.php", form);
    if (!co_await AcceptReply(reply)) co_return;

    const QString code = Extensions::SafeString(reply.JSON, "logincode");
    if (reply.JSON.contains("expire")) m_iExpire = Extensions::SafeInt(reply.JSON, "expire");
    if (code.isEmpty() || m_iExpire <= 0) co_return;

    FadeTo(code);
    m_Countdown->SetText(QString::number(m_iExpire));
    Tween::Sequence(View()).AppendInterval(1).AppendCallback([this] { Tick(); }).SetLoops(m_iExpire);
}

void LoginCode::FadeTo(const QString& code) {
    Tween::Sequence(View())
        .Append(Tweens::Fade(m_LoginCode, 0, kFadeSeconds).SetEase(Ease::Linear))
        .AppendCallback([this, code] { m_LoginCode->SetText(code); })
        .Append(Tweens::Fade(m_LoginCode, 1, kFadeSeconds).SetEase(Ease::Linear));
}

void LoginCode::Tick() {
    m_Countdown->SetText(QString::number(--m_iExpire));
    if (m_iExpire <= 0) HttpCheckLoginCode();
}
