#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <map>

#include "engine/core/task.h"

/// Game time, in seconds.
namespace Time {
double Now();
/// The length of the current frame, scaled.
double Delta();
/// Time that ignores the scale.
double Unscaled();
double Scale();
/// 0 stops waits, tweens and animations; frames go on.
void SetScale(double scale);
}  // namespace Time

namespace MainThread {
/// Runs `step` at the start of the next frame. This is the one call that any thread may make.
void Post(std::function<void()> step);
}  // namespace MainThread

/// The one clock. Each frame runs, in this order: posted steps, `Update`, waits that are due, `Animate` and Qt's
/// animations, `LateUpdate`, end-of-frame waits, `FrameEnded`.
class FrameLoop : public QObject {
    Q_OBJECT

public:
    FrameLoop();
    ~FrameLoop() override;
    static FrameLoop& Instance();

    /// Steps by the real clock from now on. Tests leave this out and call Step themselves.
    void Run();
    void Step(double seconds);

    void SetTargetFrameRate(int framesPerSecond);

signals:
    void Update();
    void Animate();
    void LateUpdate();
    void FrameEnded();

private:
    class AnimationDriver;

    class WaitList {
    public:
        Task<> Add(double due);
        /// Takes out what is due before resuming any of it, so a wait added meanwhile belongs to a later frame.
        std::vector<std::shared_ptr<detail::Flow>> TakeDue(double now);

    private:
        std::multimap<double, std::shared_ptr<detail::Flow>> m_Waits;
    };

    friend double Time::Now();
    friend double Time::Delta();
    friend double Time::Unscaled();
    friend double Time::Scale();
    friend void Time::SetScale(double);
    friend Task<> Delay(double);
    friend Task<> UnscaledDelay(double);
    friend Task<> EndOfFrame();

    double m_fNow = 0;
    double m_fDelta = 0;
    double m_fUnscaled = 0;
    double m_fScale = 1;
    int m_iTargetFrameRate = 60;
    bool m_isStepping = false;
    WaitList m_ScaledWaits;
    WaitList m_UnscaledWaits;
    WaitList m_EndOfFrameWaits;
    std::unique_ptr<AnimationDriver> m_Driver;
    QTimer m_Pace;
    QElapsedTimer m_RealClock;
};
