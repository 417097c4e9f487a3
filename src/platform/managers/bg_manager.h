#pragma once

#include "engine/assets/sprite.h"
#include "foundation/single_instance.h"

/// The base of an app's set of scene backgrounds.
class BGManager : public Component, public SingleInstance<BGManager> {
    Q_OBJECT

public:
    /// -1, or any index outside the set, asks for the background that suits this moment.
    virtual Sprite GetBG(int index) const = 0;

protected:
    void Awake() override { BecomeInstance(); }
};
