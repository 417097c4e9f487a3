#pragma once

#include "support/game_rig.h"

/// The welcome scene, with a stub in place of the scene that follows it.
class WelcomeRig : public GameRig {
public:
    WelcomeRig() { StubScene("SceneSelect"); }

    /// Taps the button `name`, and lets its block and whatever it set in motion run out.
    void Click(const QString& name) {
        const Node* button = FindNamed(name);
        if (!button) throw std::runtime_error("No button is called " + name.toStdString());
        Tap(button);
        Step(1.1);
    }

    /// Only a copy with a web service offers one.
    void OpenLoginPanel() {
        Web();
        GoToWelcome();
        Click("Online");
    }
};
