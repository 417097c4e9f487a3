#pragma once

#include "engine/scene/scene_entry_point.h"

/// An entry point that writes down what the navigator asks of it, under its view's name.
class LoggingScene : public SceneEntryPoint {
    Q_OBJECT

public:
    static inline QStringList Steps;
    /// Awaited at the end of the preparation, when it is set.
    static inline std::function<Task<>()> Preparation;

    /// `data` is a text or nothing.
    Task<> OnInitialize(std::any data, ProgressSink progress) override;
    Task<> OnEnter() override { return Log("enter"); }
    Task<> OnExit() override { return Log("exit"); }
    Task<> OnFinalize() override { return Log("finalize"); }

private:
    Task<> Log(const QString& step);
};
