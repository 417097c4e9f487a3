#pragma once

#include <QString>

class Node;

// Each of these looks in the active scene and gives none when it has no such screen object.

namespace Global {

/// The canvas that holds the scene's content.
Node* FindBottomRoot();
/// The overlay canvas, which takes popups, toasts and the progress overlay.
Node* FindTopRoot();

}  // namespace Global

namespace UMO {

/// The content area of a scene: "Lobby" gives the bottom root's child "AppLobbyContent".
Node* GetContentRT(const QString& scene);

}  // namespace UMO
