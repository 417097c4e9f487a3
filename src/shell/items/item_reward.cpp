/*
 * Trades a rewarded advert for uses of an item, and draws an item's stock into labels.
 */
#include "shell/items/item_reward.h"

#include "engine/view/label.h"
#include "foundation/text/extensions_localization.h"
#include "foundation/util/saturate.h"
#include "platform/messages.h"
#include "platform/web/reports.h"
#include "scenes/flows/reward_gate.h"
#include "shell/items/item_reports.h"
#include "shell/items/items.h"

Task<bool> App::EarnItem(QString item, std::function<void(bool)> onEngaged) {
    const int amount = GetRewardAddNum(item);
    // The hold lasts to the end of the coroutine, so it covers the storing and the reports too.
    const BusyHold earned =
        co_await WatchRewardedAdvert({Global::MakeLangKey("RewardConfirm" + item), {amount}, std::move(onEngaged)});
    if (!earned) co_return false;

    // The count is read after the advert, so a change made meanwhile isn't lost. The sum is made
    // in 64 bits before it is saturated.
    SetItemRemain(item, YUtil::Saturate(qint64{GetItemRemain(item)} + amount));
    HttpUpdateItemRemain(false);
    UMO::HttpReportRewardEvent(false, item);
    co_return true;
}

void App::ShowItemStock(const QString& item, Label* remain, Node* expireBG, Label* expire) {
    ExtensionsLocalization::SetLocalizedString(remain, "ItemRemain", FormatArgs{GetItemRemain(item)});
    const QString timeLeft = GetItemExpireText(item);
    expireBG->SetActive(!timeLeft.isEmpty());
    if (!timeLeft.isEmpty()) ExtensionsLocalization::SetLocalizedString(expire, "ItemExpire", FormatArgs{timeLeft});
}
