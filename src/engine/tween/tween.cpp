/*
 * Builds tweens and drives them once a frame. Start puts a new timeline on s_Playing, the setters
 * change it in place through With and return a handle on the same one, and AdvanceAll adds the
 * frame's time to its clock and seeks it there. A timeline added to a sequence is marked as nested
 * and leaves the list, after which its parent's Seek moves it. One that has completed or been
 * killed is dropped at the start of the next frame.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/tween/timeline.h"

using detail::Flow;
using detail::Timeline;

namespace {

/// Twelve frames of 1/60 s must complete a tween of 0.2 s, whatever the rounding.
constexpr double kRoundingSlack = 1e-7;

std::vector<std::shared_ptr<Timeline>> s_Playing;

bool IsPlaying(const std::shared_ptr<Timeline>& timeline) { return timeline->flow->IsPending() && !timeline->isNested; }

void Advance(Timeline& timeline) {
    timeline.clock += Time::Delta();
    const bool isOver = timeline.clock + kRoundingSlack >= timeline.TotalLength();
    Guarded([&] { timeline.Seek(isOver ? timeline.TotalLength() : timeline.clock); });
    // Settled only after Seek, which runs onUpdate and onComplete just while the flow is pending.
    if (isOver) timeline.flow->Settle(Flow::Status::Done);
}

}  // namespace

Tween Tween::Start(const QObject* owner) {
    s_Playing.push_back(std::make_shared<Timeline>());
    return Tween(s_Playing.back()).SetLink(owner);
}

Tween Tween::To(const QObject* target, std::function<QPointF()> get, std::function<void(QPointF)> set, QPointF end,
                double seconds) {
    return Start(target).SetEase(Ease::OutQuad).With([&](Timeline& t) {
        t.get = std::move(get);
        t.set = std::move(set);
        t.end = end;
        t.length = seconds;
    });
}

Tween Tween::Sequence(const QObject* owner) { return Start(owner); }

void Tween::AdvanceAll() {
    std::erase_if(s_Playing, std::not_fn(IsPlaying));
    // A copy: callbacks start tweens, and those begin with the next frame.
    for (const auto& timeline : std::vector(s_Playing)) {
        // Asked again because a callback earlier in this frame may have killed or paused this one,
        // or made it a step.
        if (IsPlaying(timeline) && !timeline->isPaused) Advance(*timeline);
    }
}

void Tween::KillAll() {
    for (const auto& timeline : std::exchange(s_Playing, {})) Tween(timeline).Kill();
}

bool Tween::IsActive() const { return m_Timeline && m_Timeline->flow->IsPending(); }

int Tween::ActiveCount() { return static_cast<int>(std::ranges::count_if(s_Playing, IsPlaying)); }

Tween Tween::SetEase(Ease ease) const {
    return With([&](Timeline& t) { t.ease = ease; });
}

Tween Tween::SetRelative() const {
    return With([](Timeline& t) { t.isRelative = true; });
}

Tween Tween::From(QPointF start) const {
    return With([&](Timeline& t) {
        t.start = start;
        t.set(start);
    });
}

Tween Tween::SetDelay(double seconds) const {
    return With([&](Timeline& t) { t.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Timeline& t) {
        t.loops = count;
        t.loopType = type;
    });
}

Tween Tween::SetLink(const QObject* owner) const {
    return With([&](Timeline& t) { t.flow->SetOwner(owner); });
}

Tween Tween::SetLink(CancelSource& source) const {
    source.Add(AsTask());
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](Timeline& t) { t.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](Timeline& t) { t.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    // The step starts where the sequence ends so far, and Join reuses that time: after appending 2
    // s and then 1 s, a joined step starts at 2.
    return With([](Timeline& t) { t.lastAppendedAt = t.length; }).Join(step);
}

Tween Tween::Join(const Tween& step) const { return m_Timeline ? Insert(m_Timeline->lastAppendedAt, step) : *this; }

Tween Tween::Insert(double at, const Tween& step) const {
    if (!step) return *this;
    assert(std::isfinite(step.m_Timeline->TotalLength()) && "a sequence can't hold an endless step");
    return With([&](Timeline& t) {
        step.m_Timeline->isNested = true;
        t.steps.push_back({at, step.m_Timeline});
        // The step's length is read now, so a delay or loop count set on it later would not
        // lengthen the sequence. A step of 1 s at 3 makes a sequence of 2 s last 4 s; the same
        // step at 0 leaves it at 2 s.
        t.length = std::max(t.length, at + step.m_Timeline->TotalLength());
    });
}

Tween Tween::AppendInterval(double seconds) const {
    return With([&](Timeline& t) {
        t.lastAppendedAt = t.length;
        t.length += seconds;
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // This timeline is not put on s_Playing and has no length, so its end is reached, and the
    // callback runs, as soon as the sequence gets to its offset.
    return Append(Tween(std::make_shared<Timeline>()).OnComplete(std::move(callback)));
}

Tween Tween::InsertCallback(double at, std::function<void()> callback) const {
    return Insert(at, Tween(std::make_shared<Timeline>()).OnComplete(std::move(callback)));
}

void Tween::Kill() const { AsTask().Cancel(); }

void Tween::Pause() const {
    With([](Timeline& t) { t.isPaused = true; });
}

void Tween::Restart() const {
    With([](Timeline& t) {
        t.Rewind();
        // With the old clock the next frame would seek straight back to where the tween stood.
        t.clock = 0;
        t.isPaused = false;
    });
}

Task<> Tween::AsTask() const { return m_Timeline ? Task<>(m_Timeline->flow) : Task<>(); }
