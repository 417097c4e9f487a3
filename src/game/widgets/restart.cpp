/*
 * Runs a banner once across its view, as a single sequence, and switches the view off when that
 * ends.
 */
#include "game/widgets/restart.h"

#include "engine/assets/qml_types.h"
#include "engine/tween/tweens.h"

REGISTER_QML_TYPE(Restart);

namespace {
constexpr double kSlideTime = 0.3;
constexpr double kRestTime = 1;
}  // namespace

Task<> Restart::Show() {
    View()->SetActive(true);
    // A view 1000 wide and a picture 400 wide give 1200: the picture starts there, rests at 0 and
    // leaves at -1200.
    const double outside = View()->width() + m_ImageRT->width() / 2;
    m_ImageRT->SetAnchoredX(outside);
    co_await Tween::Sequence(this)
        .Append(Tweens::MoveX(m_ImageRT, 0, kSlideTime))
        .AppendInterval(kRestTime)
        .Append(Tweens::MoveX(m_ImageRT, -outside, kSlideTime));
    View()->SetActive(false);
}
