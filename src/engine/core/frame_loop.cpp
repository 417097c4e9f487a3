#include "engine/core/frame_loop.h"

#include <QAbstractAnimation>
#include <QScopedValueRollback>

#include <mutex>
#include <utility>

#include "engine/core/log.h"

namespace {

/// After a stall (a debugger, a suspended machine) the game goes on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;
/// Sixty steps of 1/60 s must reach one second, whatever the rounding.
constexpr double kRoundingSlack = 1e-7;

FrameLoop* s_Instance = nullptr;
std::mutex s_PostedLock;
std::vector<std::function<void()>> s_Posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(s_PostedLock);
    return std::exchange(s_Posted, {});
}

void Resume(const std::vector<std::shared_ptr<detail::Flow>>& waits) {
    for (const auto& wait : waits) wait->Settle(detail::Flow::Status::Done);
}

}  // namespace

/// Makes Qt's animations and QML timers follow game time.
class FrameLoop::AnimationDriver : public QAnimationDriver {
public:
    AnimationDriver() {
        install();
        m_Endless.start();
    }

    qint64 elapsed() const override { return qRound64(Time::Now() * 1000); }

private:
    // When only pauses are running Qt leaves its driver for a real-time timer. This animation keeps it from that.
    struct Endless : QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int /*time*/) override {}
    } m_Endless;
};

FrameLoop::FrameLoop() {
    assert(!s_Instance);
    s_Instance = this;
    m_Driver = std::make_unique<AnimationDriver>();
    m_Pace.setTimerType(Qt::PreciseTimer);
    SetTargetFrameRate(m_iTargetFrameRate);
    connect(&m_Pace, &QTimer::timeout, this, [this] {
        const double elapsed = static_cast<double>(m_RealClock.nsecsElapsed()) / 1e9;
        m_RealClock.restart();
        Step(std::min(elapsed, kLongestFrame));
    });
}

FrameLoop::~FrameLoop() {
    detail::Flow::CancelAll();
    TakePosted();
    m_Driver.reset();
    s_Instance = nullptr;
}

FrameLoop& FrameLoop::Instance() {
    assert(s_Instance);
    return *s_Instance;
}

void FrameLoop::Run() {
    m_RealClock.start();
    m_Pace.start();
}

void FrameLoop::Step(double seconds) {
    if (m_isStepping) return;  // A nested event loop (a native dialog) must not start a frame inside a frame.
    const QScopedValueRollback stepping(m_isStepping, true);

    m_fDelta = seconds * m_fScale;
    m_fNow += m_fDelta;
    m_fUnscaled += seconds;
    const auto unscaledWaits = m_UnscaledWaits.TakeDue(m_fUnscaled);
    const auto scaledWaits = m_ScaledWaits.TakeDue(m_fNow);

    for (const auto& step : TakePosted()) Guarded(step);
    emit Update();
    Resume(unscaledWaits);
    Resume(scaledWaits);
    emit Animate();
    m_Driver->advance();
    emit LateUpdate();
    Resume(m_EndOfFrameWaits.TakeDue(0));
    emit FrameEnded();
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    m_iTargetFrameRate = framesPerSecond;
    m_Pace.setInterval(1000 / framesPerSecond);
}

Task<> FrameLoop::WaitList::Add(double due) {
    const auto wait = std::make_shared<detail::FlowOf<void>>();
    m_Waits.emplace(due, wait);
    return Task<>(wait);
}

std::vector<std::shared_ptr<detail::Flow>> FrameLoop::WaitList::TakeDue(double now) {
    std::vector<std::shared_ptr<detail::Flow>> due;
    const auto end = m_Waits.upper_bound(now + kRoundingSlack);
    for (auto wait = m_Waits.begin(); wait != end; ++wait) due.push_back(std::move(wait->second));
    m_Waits.erase(m_Waits.begin(), end);
    return due;
}

double Time::Now() { return FrameLoop::Instance().m_fNow; }
double Time::Delta() { return FrameLoop::Instance().m_fDelta; }
double Time::Unscaled() { return FrameLoop::Instance().m_fUnscaled; }
double Time::Scale() { return FrameLoop::Instance().m_fScale; }
void Time::SetScale(double scale) { FrameLoop::Instance().m_fScale = scale; }

void MainThread::Post(std::function<void()> step) {
    const std::scoped_lock lock(s_PostedLock);
    s_Posted.push_back(std::move(step));
}
