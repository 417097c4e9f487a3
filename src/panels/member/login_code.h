#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"

/// The short-lived code with which a player of an outside provider logs in elsewhere.
class LoginCode : public Component {
    Q_OBJECT

public:
    /// Completes when the code is shown or the failure told. Each code that runs out is followed by the next.
    Task<> HttpCheckLoginCode();

private:
    void FadeTo(const QString& code);
    void Tick();

    VIEW_FIELD(Label*, m_LoginCode);
    VIEW_FIELD(Label*, m_Countdown);
    /// The seconds that are left of the code.
    int m_iExpire = 0;
};
