#pragma once

#include "engine/tween/tween.h"

namespace detail {

/// What a Tween is a handle on: either one changing value, or steps laid out in time.
struct Timeline {
    struct Step {
        double offset;
        std::shared_ptr<Timeline> timeline;
    };

    /// Delay and loops included; infinite for an endless one.
    double TotalLength() const;
    /// Shows the state `time` seconds from the beginning. Callbacks run only on the way forward.
    void Seek(double time);
    /// Back to before the beginning, so that callbacks run again. Start values stay as they were first read.
    void Rewind();

    std::shared_ptr<FlowOf<void>> flow = std::make_shared<FlowOf<void>>();
    double length = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    QEasingCurve ease;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::function<QPointF()> get;
    std::function<void(QPointF)> set;
    std::optional<QPointF> start;
    QPointF end;
    bool isRelative = false;

    std::vector<Step> steps;
    double lastAppendedAt = 0;

    double clock = 0;
    bool isPaused = false;
    bool isNested = false;

private:
    void ShowRound(double time);
    void ShowSteps(double time);

    std::optional<double> m_Position;
    int m_iRound = 0;
    double m_fStepsTime = 0;
};

}  // namespace detail
