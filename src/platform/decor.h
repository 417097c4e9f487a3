#pragma once

#include <QString>

class Node;

namespace UMO {

/// Shows the operator's wallpaper, or else the picture for this time of day, in the bottom root's "Content/BG".
void SetBG();
/// Flashes `go` every few seconds for as long as `parent` lives.
void RunWelcomeBtnAction(Node* parent, Node* go);
/// Rich text that shows each character of `input` as the inline sprite of that name.
QString StrToSprite(const QString& input);

}  // namespace UMO
