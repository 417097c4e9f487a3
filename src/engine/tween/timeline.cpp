/*
 * Turns a point in time into a state. Seek clamps the time, works out which round it falls in and
 * brings m_iRound there; ShowRound then either writes the eased value or hands the eased time to
 * the steps, which seek their own timelines in the same way. The stages check that the flow is
 * still pending, since a callback may kill the tween halfway.
 */
#include "engine/tween/timeline.h"

#include <limits>

namespace detail {

double Timeline::TotalLength() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + length * loops;
}

void Timeline::Seek(double time) {
    time = std::min(time, TotalLength());
    if (time < delay) return Rewind();
    if (!flow->IsPending() || m_Position == time) return;
    const bool isForward = !m_Position || time > *m_Position;
    m_Position = time;
    if (set && !start) start = get();

    const bool isAtEnd = time == TotalLength();
    // At the very end the division would give one round too many: with a length of 2 and 3 loops,
    // time 6 gives round 3, while the last is 2.
    const int round = isAtEnd ? loops - 1 : length > 0 ? static_cast<int>((time - delay) / length) : 0;
    // A long frame may cross rounds; each is finished first, so that no step or callback is skipped.
    for (m_iRound = std::min(m_iRound, round); m_iRound < round; ++m_iRound) {
        ShowRound(length);
        // -1 lies before any step that starts at 0 or later, so those rewind and run their
        // callbacks again in the next round.
        if (loopType == LoopType::Restart) ShowSteps(-1);
    }
    ShowRound(isAtEnd ? length : time - delay - round * length);

    if (onUpdate && flow->IsPending()) onUpdate();
    if (isAtEnd && isForward && onComplete && flow->IsPending()) onComplete();
}

void Timeline::Rewind() {
    if (!std::exchange(m_Position, std::nullopt) || !flow->IsPending()) return;
    m_iRound = 0;
    if (set) set(*start);
    ShowSteps(-1);
}

void Timeline::ShowRound(double time) {
    if (!flow->IsPending()) return;
    if (loopType == LoopType::Yoyo && m_iRound % 2 == 1) time = length - time;
    const double progress = time >= length ? 1 : ease.valueForProgress(time / length);
    if (set) {
        set(*start + (isRelative ? end : end - *start) * progress);
    } else {
        ShowSteps(std::max(0.0, progress * length));
    }
}

void Timeline::ShowSteps(double time) {
    // Going back, later steps are undone first, so that the earliest start value is the one that remains.
    const bool isForward = time >= std::exchange(m_fStepsTime, time);
    for (size_t i = 0; i < steps.size() && flow->IsPending(); ++i) {
        const Step step = steps[isForward ? i : steps.size() - 1 - i];
        step.timeline->Seek(time >= length ? step.timeline->TotalLength() : time - step.offset);
    }
}

}  // namespace detail
