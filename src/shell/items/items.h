#pragma once

#include <QString>

#include <array>

/// The four consumable items. An item is known by its name, in the settings and to the web service.
namespace DefineApp {

/// Keeps adverts away from the table.
inline const QString kDoNotDisturb = "DoNotDisturb";
/// Doubles the pool.
inline const QString kDoublePoints = "DoublePoints";
/// Doubles the pool when a side loses its last piece.
inline const QString kAnnihilation = "Annihilation";
/// Leaves the first move to the computer, without a duel.
inline const QString kCounterattack = "Counterattack";

/// The order of every list of items.
inline const std::array ItemKey{kDoNotDisturb, kDoublePoints, kAnnihilation, kCounterattack};

/// The place in ItemKey, or -1.
int ItemIndex(const QString& item);

}  // namespace DefineApp

/// The player holds each item as a count of uses, and as a time pass during which it is on for every game.
namespace App {

/// What one rewarded advert grants.
inline int g_iRewardDoNotDisturb = 5;
inline int g_iRewardDoublePoints = 4;
inline int g_iRewardCounterattack = 3;
inline int g_iRewardAnnihilation = 4;

/// What an item was switched on with; neither, if it stays off.
struct ItemUse {
    bool isCountUsed = false;
    bool isPassRunning = false;

    bool operator==(const ItemUse&) const = default;
};

/// Switches the item on for the next game: by its time pass while that runs, otherwise for one count.
ItemUse EnableItem(const QString& item);
void DisableItem(const QString& item);
bool IsItemEnabled(const QString& item);

int GetItemRemain(const QString& item);
void SetItemRemain(const QString& item, int remain);

/// The end of the time pass in Unix milliseconds; 0 for none. An end in the past is not kept.
qint64 GetItemExpire(const QString& item);
void SetItemExpire(const QString& item, qint64 expire);
/// The time left on the pass in its largest unit; empty when none runs.
QString GetItemExpireText(const QString& item);

/// 0 for a name that is no item.
int GetRewardAddNum(const QString& item);

}  // namespace App
