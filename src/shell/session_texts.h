#pragma once

#include "engine/assets/localization.h"
#include "rules/game_table.h"

/// A table's options in words, in the selected language. A speed or a mode that this client does not know is shown
/// as the nearest one.
namespace App {

QString BetText(int bet);
/// `speed` runs from 0 (slow) to 2 (fast).
QString SpeedText(int speed);
QString OnOffText(bool isOn);
/// `pattern` is a key of the picture table "Lobby", with "{0}" for the mode's number.
TableEntry ModePicture(QStringView pattern, GameMode mode);

/// The keypad has only 0 to 9, so the digits of other scripts don't count. True for the empty text.
bool IsKeypadPassword(const QString& password);
/// A note without what the servers can't store, and without white space at its ends.
QString CleanNote(const QString& note);

}  // namespace App
