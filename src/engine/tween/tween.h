#pragma once

#include <QEasingCurve>
#include <QPointF>

#include "engine/core/task.h"

using Ease = QEasingCurve::Type;

enum class LoopType { Restart, Yoyo };

namespace detail {
struct Timeline;
}

/// A handle on a value changing over game time, or on a sequence of such changes. A tween plays from the next frame
/// on whether or not the handle is kept, reads its start value when it begins, and dies with its target.
///
/// co_await ends when the tween completes. If the tween is killed instead, the waiting task is cancelled.
class Tween {
public:
    static constexpr int kForever = -1;

    /// No tween. Every operation on it does nothing, and awaiting it takes no time.
    Tween() = default;

    /// Changes the pair of numbers that `get` reads and `set` writes. It eases OutQuad unless told otherwise.
    static Tween To(const QObject* target, std::function<QPointF()> get, std::function<void(QPointF)> set, QPointF end,
                    double seconds);
    /// An empty sequence that dies with `owner`.
    static Tween Sequence(const QObject* owner);

    explicit operator bool() const { return m_Timeline != nullptr; }
    /// It has neither completed nor been killed.
    bool IsActive() const;
    /// How many tweens are playing or paused in the whole process.
    static int ActiveCount();

    Tween SetEase(Ease ease) const;
    /// The end value counts from the start value.
    Tween SetRelative() const;
    /// Starts from `start`, which is applied at once, instead of from where the target stands.
    Tween From(QPointF start) const;
    Tween From(double start) const { return From({start, start}); }
    Tween SetDelay(double seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Also dies with `owner`, or when `source` is cancelled.
    Tween SetLink(const QObject* owner) const;
    Tween SetLink(CancelSource& source) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// These build a sequence. A step is set up before it is added, and from then on belongs to the sequence.
    Tween Append(const Tween& step) const;
    /// Plays beside the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(double at, const Tween& step) const;
    Tween AppendInterval(double seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(double at, std::function<void()> callback) const;

    /// Stops where it stands, without OnComplete.
    void Kill() const;
    void Pause() const;
    /// Plays an active tween again from its beginning.
    void Restart() const;

    Task<> AsTask() const;
    auto operator co_await() const { return AsTask().operator co_await(); }

private:
    friend class Engine;
    explicit Tween(std::shared_ptr<detail::Timeline> timeline) : m_Timeline(std::move(timeline)) {}

    template <class Change>
    Tween With(Change change) const {
        if (m_Timeline) change(*m_Timeline);
        return *this;
    }

    static Tween Start(const QObject* owner);
    static void AdvanceAll();
    static void KillAll();

    std::shared_ptr<detail::Timeline> m_Timeline;
};
