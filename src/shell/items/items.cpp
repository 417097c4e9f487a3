/*
 * Keeps each item in the settings under three keys made from its name: switched on, uses left and
 * end of the pass. EnableItem settles the next game's use from the last two. Absent keys stand for
 * off, none left and no pass, so the setters remove a key instead of storing an empty state.
 */
#include "shell/items/items.h"

#include <algorithm>

#include "foundation/util/saturate.h"
#include "foundation/util/time.h"
#include "platform/player/time_texts.h"
#include "platform/settings.h"

int DefineApp::ItemIndex(const QString& item) {
    const auto found = std::ranges::find(ItemKey, item);
    return found == ItemKey.end() ? -1 : int(found - ItemKey.begin());
}

namespace App {
namespace {

QString EnabledKey(const QString& item) { return item + "Enabled"; }
QString RemainKey(const QString& item) { return item + "Remain"; }
QString ExpireKey(const QString& item) { return item + "Expire"; }

/// Milliseconds; 0 when no pass runs.
qint64 PassTimeLeft(const QString& item) {
    const qint64 expire = GetItemExpire(item);
    const qint64 now = YUtil::CurrentTimeMillis();
    return expire > now ? expire - now : 0;
}

}  // namespace

ItemUse EnableItem(const QString& item) {
    // Clears the switch of an earlier game, so an item that can't be paid for stays off.
    DisableItem(item);
    if (PassTimeLeft(item) > 0) {
        UMO::SetBool(EnabledKey(item), true);
        return {.isPassRunning = true};
    }
    // The pass has run out or never was, so its key is dropped.
    UMO::RemoveKey(ExpireKey(item));

    const int remain = std::max(GetItemRemain(item), 0);
    // From 3 uses, 2 are stored and the item goes on. From 1, the key is removed and it still goes
    // on. From 0, -1 also removes the key, and the item stays off.
    SetItemRemain(item, remain - 1);
    if (remain == 0) return {};
    UMO::SetBool(EnabledKey(item), true);
    return {.isCountUsed = true};
}

void DisableItem(const QString& item) { UMO::RemoveKey(EnabledKey(item)); }

bool IsItemEnabled(const QString& item) { return UMO::GetBool(EnabledKey(item)); }

int GetItemRemain(const QString& item) { return UMO::GetInt(RemainKey(item)); }

void SetItemRemain(const QString& item, int remain) {
    if (remain > 0) {
        UMO::SetInt(RemainKey(item), remain);
    } else {
        UMO::RemoveKey(RemainKey(item));
    }
}

qint64 GetItemExpire(const QString& item) { return UMO::GetInt64(ExpireKey(item)); }

void SetItemExpire(const QString& item, qint64 expire) {
    if (expire >= YUtil::CurrentTimeMillis()) {
        UMO::SetInt64(ExpireKey(item), expire);
    } else {
        UMO::RemoveKey(ExpireKey(item));
    }
}

QString GetItemExpireText(const QString& item) {
    const qint64 left = PassTimeLeft(item);
    if (left == 0) return "";
    // Whole seconds, rounded down: 1999 ms count as 1.
    return UMO::FormatShortTime(YUtil::Saturate(left / 1000));
}

int GetRewardAddNum(const QString& item) {
    // Must stay in the order of ItemKey, whose index picks the entry. It is built on each call, so
    // it follows the current values of the rewards.
    const std::array rewards{g_iRewardDoNotDisturb, g_iRewardDoublePoints, g_iRewardAnnihilation,
                             g_iRewardCounterattack};
    const int index = DefineApp::ItemIndex(item);
    return index < 0 ? 0 : rewards[index];
}

}  // namespace App
