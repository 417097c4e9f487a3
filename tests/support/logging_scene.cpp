/*
 * Appends each step to the shared list Steps, as the view's name, a space and the step.
 */
#include "support/logging_scene.h"

REGISTER_QML_TYPE(LoggingScene);

Task<> LoggingScene::OnInitialize(std::any data, ProgressSink progress) {
    Log(data.has_value() ? "initialize with " + std::any_cast<QString>(data) : QString("initialize"));
    progress(0.5);
    if (Preparation) co_await Preparation();
}

// Not a coroutine: the line is written during the call, even if the task isn't awaited.
Task<> LoggingScene::Log(const QString& step) {
    Steps += View()->objectName() + ' ' + step;
    return {};
}
