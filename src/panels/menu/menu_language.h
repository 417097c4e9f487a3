#pragma once

#include "engine/view/component.h"

/// Sits on a dropdown whose options are the languages in the order of ObLanguage. It opens when it is created.
class MenuLanguage : public Component {
    Q_OBJECT

private:
    void Start() override;
};
