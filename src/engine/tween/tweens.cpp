/*
 * Builds each usual tween from Tween::To by pairing a getter and a setter of the target. Single
 * numbers go through Number, which carries them in the x of a point; Shake lays several relative
 * moves out in a sequence. The node or picture is held as a bare pointer and is also the tween's
 * owner, so the tween ends with it.
 */
#include "engine/tween/tweens.h"

#include <QLineF>

#include "engine/core/random.h"
#include "engine/view/picture.h"

namespace {

Tween Number(const QObject* target, std::function<double()> get, std::function<void(double)> set, double to,
             double seconds) {
    return Tween::To(
        target, [get = std::move(get)] { return QPointF(get(), 0); },
        [set = std::move(set)](QPointF value) { set(value.x()); }, {to, 0}, seconds);
}

}  // namespace

Tween Tweens::Move(Node* node, QPointF to, double seconds) {
    return Tween::To(node, std::bind_front(&Node::AnchoredPosition, node),
                     std::bind_front(&Node::SetAnchoredPosition, node), to, seconds);
}

Tween Tweens::MoveX(Node* node, double to, double seconds, Pixels pixels) {
    const auto set = [node, pixels](double x) {
        // The current y goes along because OnWholePixels takes a whole position; just x is
        // written, so a MoveY can run beside this.
        const QPointF position(x, node->AnchoredPosition().y());
        node->SetAnchoredX(pixels == Pixels::Whole ? node->OnWholePixels(position).x() : x);
    };
    return Number(node, [node] { return node->AnchoredPosition().x(); }, set, to, seconds);
}

Tween Tweens::MoveY(Node* node, double to, double seconds) {
    return Number(
        node, [node] { return node->AnchoredPosition().y(); }, std::bind_front(&Node::SetAnchoredY, node), to, seconds);
}

Tween Tweens::Scale(Node* node, QPointF to, double seconds) {
    return Tween::To(
        node, std::bind_front(&Node::Scale, node), [node](QPointF scale) { node->SetScale(scale); }, to, seconds);
}

Tween Tweens::Scale(Node* node, double to, double seconds) { return Scale(node, {to, to}, seconds); }

Tween Tweens::Rotate(Node* node, double toDegrees, double seconds) {
    return Number(node, std::bind_front(&Node::Angle, node), std::bind_front(&Node::SetAngle, node), toDegrees,
                  seconds);
}

Tween Tweens::Fade(Node* node, double to, double seconds) {
    return Number(node, std::bind_front(&Node::opacity, node), std::bind_front(&Node::setOpacity, node), to, seconds);
}

Tween Tweens::Fill(Picture* picture, double to, double seconds) {
    return Number(picture, std::bind_front(&Picture::FillAmount, picture),
                  std::bind_front(&Picture::SetFillAmount, picture), to, seconds);
}

Tween Tweens::Shake(Node* node, double strength, int vibrato, double seconds, Jolts manner) {
    // At least two, as the last jolt only leads back: one alone would not move the node. A vibrato
    // of 10 over 0.5 s gives 5 jolts of 0.1 s.
    const int jolts = std::max(2, qRound(vibrato * seconds));
    const Tween shake = Tween::Sequence(node);
    QPointF offset;
    double heading = Random::Range(0.0, 360.0);
    for (int jolt = 1; jolt <= jolts; ++jolt) {
        // A turn of 90 to 270 degrees, so that no jolt carries on in the direction of the one
        // before.
        heading += 180 + Random::Range(-90.0, 90.0);
        // With a strength of 10 and 5 jolts, the fading reaches are 10, 8, 6 and 4, and the fifth
        // jolt goes to 0.
        const double reach = manner == Jolts::Fading ? strength * (jolts - jolt + 1) / jolts : strength;
        const QPointF next = jolt == jolts ? QPointF() : QLineF::fromPolar(reach, heading).p2();
        // Each move is the difference between two offsets; together they add up to zero, which
        // brings the node back.
        shake.Append(Move(node, next - offset, seconds / jolts).SetRelative());
        offset = next;
    }
    return shake;
}

Tween Tweens::Value(const QObject* owner, double from, double to, double seconds, std::function<void(double)> set) {
    return Number(owner, [from] { return from; }, std::move(set), to, seconds);
}
