#pragma once

#include "engine/core/format.h"
#include "engine/core/task.h"

class Node;
class Progress;

/// Messages to the player. A `message` is a plain text or a reference from MakeLangKey, which `args` fill in. A
/// `parent` of none means the scene's top root.
namespace Global {

/// Completes on OK or the back key.
Task<> ShowMessage(Node* parent, QString message, FormatArgs args = {});
/// True for OK; false for Cancel or the back key.
Task<bool> ShowConfirm(Node* parent, const QString& message, const FormatArgs& args = {});

/// The toast is on screen when this returns, and goes by itself after `duration` seconds.
void ShowToast(Node* parent, const QString& message, double duration);
void ShowToast(Node* parent, const QString& message, const FormatArgs& args, double duration);

/// The caller dismisses the overlay. None when it could not be shown.
Progress* ShowProgress(Node* parent, bool isNoMask);

/// `text` with no line to end at a hyphen, which would break an option such as --data-dir or a mode such as g-w in
/// two, nor at the slash that begins a path. A path that is longer than a line breaks after one of its other slashes,
/// so each name in it stays whole; a label shrinks its font only for a name that is longer than a line.
QString KeepWhole(QString text);

/// A reference to an entry of a string table. No table means the default one.
QString MakeLangKey(const QString& key);
QString MakeLangKey(const QString& table, const QString& key);

}  // namespace Global
