#pragma once

class BaseAlert;

/// The open popups in the order they were shown. Only the top one dims the screen and answers to the back key.
namespace AlertManager {

/// A popup that is still closing counts as open.
bool isEmpty();
void ShowAlert(BaseAlert* alert);
/// The back key: the topmost popup that is not closing steps back or closes, if it is cancelable.
void DismissLast();
/// Takes the dead popups off the stack.
void Clean();
void Remove(const BaseAlert* alert);
/// Forgets every popup without closing any.
void Clear();

}  // namespace AlertManager
