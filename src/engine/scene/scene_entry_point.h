#pragma once

#include <any>

#include "engine/view/component.h"

/// Takes the fraction, from 0 to 1, of a scene's preparation that is done.
using ProgressSink = std::function<void(float)>;

/// The component on the root of a scene's template, through which the navigator talks to the scene.
class SceneEntryPoint : public Component {
    Q_OBJECT

public:
    /// Prepares the scene behind the transition. `data` is whatever the change was asked to hand over.
    virtual Task<> OnInitialize(std::any data, ProgressSink progress) = 0;
    /// The transition is over, and the scene may ask for the next change.
    virtual Task<> OnEnter() = 0;
    virtual Task<> OnExit() = 0;
    /// The last call before the scene is destroyed.
    virtual Task<> OnFinalize() = 0;
};
