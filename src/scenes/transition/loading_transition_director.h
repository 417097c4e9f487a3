#pragma once

#include "engine/scene/navigator.h"

/// Runs a change of scene behind the loading overlay.
class LoadingTransitionDirector : public TransitionDirector {
public:
    std::unique_ptr<TransitionHandle> CreateHandle() override;

private:
    class LoadingTransitionDirectorHandle;
};
