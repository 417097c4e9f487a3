/*
 * Trades coins for points. The dropdown's index is also the index into m_lstExchange, and each
 * change of it refreshes the points, the picture and whether OK can be pressed. OnOK takes the
 * scene's busy hold, asks for confirmation and passes the hold to HttpExchange, which posts the
 * trade and, once it is accepted and the message closed, changes the local balances and emits
 * OnExchanged.
 */
#include "panels/exchange/exchange_dialog.h"

#include "engine/tween/tweens.h"
#include "foundation/net/http_task.h"
#include "foundation/popup/alert_dialog.h"
#include "foundation/util/saturate.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "scenes/base/base_scene.h"
#include "scenes/flows/accept_reply.h"

REGISTER_QML_TYPE(ExchangeDialog);

namespace {

const QString kCoinKey = "Coin";
constexpr int kActExchange = 1;
constexpr float kCountSeconds = 0.2F;
constexpr double kArrowSwing = 2;
constexpr double kArrowSeconds = 0.5;

}  // namespace

AlertDialog* ExchangeDialog::Base() const { return GetComponent<AlertDialog>(); }

void ExchangeDialog::Awake() {
    Tweens::MoveX(m_ArrowRT, kArrowSwing, kArrowSeconds).SetRelative().SetLoops(Tween::kForever, LoopType::Yoyo);
}

void ExchangeDialog::InitExchange(const QList<ExchangeData>& lstExchange) {
    assert(!lstExchange.isEmpty());
    Base()->Init();
    // OK only begins the confirmation and the request, so it must not close the dialog; OnCancel
    // does that.
    Base()->AutoDismiss = false;
    connect(Base(), &AlertDialog::OnPositive, this, &ExchangeDialog::OnOK);
    connect(m_Cancel, &YButton::OnClick, this, &ExchangeDialog::OnCancel);
    connect(m_ExCoin, &Dropdown::ValueChanged, this, &ExchangeDialog::OnExCoinChanged);

    m_lstExchange = lstExchange;
    ShowBalances(0);
    QStringList prices;
    for (const ExchangeData& offer : lstExchange) prices += QString::number(offer.iCoin);
    m_ExCoin->SetOptions(prices);
    // Fills the fields for the first offer without waiting for a change of the dropdown, which is
    // why the list must not be empty.
    OnExCoinChanged(0);
}

void ExchangeDialog::Show() { Base()->Show(); }

void ExchangeDialog::ShowBalances(float countSeconds) {
    m_Coin->SetText(QString::number(UMO::GetInt(kCoinKey)));
    m_Point->SetPoint(UMO::g_iPoint, countSeconds);
}

void ExchangeDialog::OnExCoinChanged(int index) {
    const ExchangeData& offer = m_lstExchange[index];
    // Division rounded up, which keeps the picture index in range. Seven offers over three
    // pictures give 3: offers 0 to 2 take the first picture, 3 to 5 the second and 6 the third.
    // With no more offers than pictures, each offer gets its own.
    const qsizetype offersPerPicture = (m_lstExchange.size() - 1) / m_PointTypeImage.size() + 1;
    m_ExPoint->SetText(QString::number(offer.iPoint));
    m_PointType->SetSprite(m_PointTypeImage[index / offersPerPicture]);
    Base()->GetPositiveButton()->SetInteractable(UMO::GetInt(kCoinKey) >= offer.iCoin);
}

Task<> ExchangeDialog::OnOK() {
    UMO::g_Sound->PlayOK();
    BusyHold busy = BaseScene::Current()->TryBusy();
    if (!busy) co_return;
    // Copied before the question, so the amounts confirmed are the amounts posted.
    const auto [coin, point] = m_lstExchange[m_ExCoin->Value()];
    if (co_await Global::ShowConfirm(nullptr, Global::MakeLangKey("UMOCommon", "ExchangeConfirm"), {coin, point})) {
        // Moving the hold keeps the scene busy without a gap between the question and the request.
        HttpExchange(std::move(busy), coin, point);
    }
}

Task<> ExchangeDialog::HttpExchange(BusyHold busy, int coin, int point) {
    busy.ShowProgress();
    WebForm form;
    HttpTask::AddParam(form, "act", kActExchange);
    HttpTask::AddParam(form, "coin", coin);
    // A refused reply ends here with both balances unchanged.
    if (!co_await AcceptReply(co_await HttpTaskUMO::PostURL("Common/Exchange.php", form))) co_return;

    co_await Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", "ExchangeSuccess"), {point});
    // Computed in 64 bits so that the subtraction cannot overflow, then kept from going below
    // zero: 500 coins less 800 leaves 0.
    UMO::SetInt(kCoinKey, std::max(0, YUtil::Saturate(qint64{UMO::GetInt(kCoinKey)} - coin)));
    UMO::g_iPoint = YUtil::Saturate(qint64{UMO::g_iPoint} + point);
    ShowBalances(kCountSeconds);
    emit OnExchanged();
}

void ExchangeDialog::OnCancel() {
    UMO::g_Sound->PlayCancel();
    Base()->Dismiss();
}
