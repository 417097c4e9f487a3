#pragma once

#include "engine/controls/input_field.h"
#include "panels/member/member_panel.h"
#include "support/game_rig.h"

/// The whole client with the member centre open.
class MemberRig : public GameRig {
public:
    /// Taps the hub's button `name` and lets the panel slide in.
    MemberPanel* OpenMember(const QString& name) {
        AwaitFree();
        Tap(FindNamed(name));
        AwaitFree();
        return Find<MemberPanel>();
    }

    void CloseMember() {
        Back();
        Step(1.1);
    }

    static InputField* Input(const QString& name) { return qobject_cast<InputField*>(FindNamed(name)); }

    void Fill(const QString& name, const QString& text) {
        Input(name)->SetText("");
        Tap(Input(name));
        Type(text);
    }

    /// Taps a button that may have been tapped a moment ago.
    void TapAgain(const QString& name) {
        Step(1.1);
        Tap(FindNamed(name));
    }
};
