#pragma once

#include <QString>

/// The player's record on this device, which needs no account.
namespace UMO {

/// What the player's empty purse is refilled with; a computer opponent gets ten times as much.
inline int g_iDefaultSinglePoint = 0;

struct SingleName {
    bool isNew = false;
    QString name;
};

/// Makes up and stores a name when there is none yet.
SingleName GetSingleName();

/// Adds `modify` to a purse and returns what it then holds, which is never less than nothing. `role` is 0 for the
/// player, else a computer opponent's role. With `bRecover` an empty purse is refilled.
int GetSinglePoint(int role, int modify, bool bRecover);

/// Wipes every setting, every cached picture and the record.
void ClearSingleData();

}  // namespace UMO
