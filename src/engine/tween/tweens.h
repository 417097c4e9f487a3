#pragma once

#include "engine/tween/tween.h"

class Node;
class Picture;

/// The usual tweens. Each dies with its target; the last parameter is its length in seconds.
namespace Tweens {

/// Of the anchored position.
Tween Move(Node* node, QPointF to, double seconds);
/// A picture that is copied pixel for pixel shows only whole pixels. Kept on them, a slow move draws the same pictures
/// and no frame in which it stays within a pixel.
enum class Pixels { Any, Whole };
Tween MoveX(Node* node, double to, double seconds, Pixels pixels = Pixels::Any);
Tween MoveY(Node* node, double to, double seconds);
Tween Scale(Node* node, QPointF to, double seconds);
Tween Scale(Node* node, double to, double seconds);
Tween Rotate(Node* node, double toDegrees, double seconds);
/// Of the opacity, which children share.
Tween Fade(Node* node, double to, double seconds);
Tween Fill(Picture* picture, double to, double seconds);
enum class Jolts { Steady, Fading };
/// Jolts the node up to `strength` units about its position, `vibrato` times a second, and ends where it began.
Tween Shake(Node* node, double strength, int vibrato, double seconds, Jolts manner = Jolts::Steady);
/// Counts from `from` to `to`, handing each value to `set`.
Tween Value(const QObject* owner, double from, double to, double seconds, std::function<void(double)> set);

}  // namespace Tweens
