#pragma once

#include "engine/net/form.h"
#include "foundation/config/login_type.h"
#include "scenes/base/base_scene.h"

class WelcomeContent;

/// The entry point of the scene that follows the start-up, and to which every logout returns.
class WelcomeManager : public BaseScene {
    Q_OBJECT
    Q_MOC_INCLUDE("scenes/welcome/welcome_content.h")

public:
    static inline QPointer<WelcomeManager> Instance;

    /// How the login panel's routes reach the view, which sets it while it is enabled.
    static inline std::function<Task<>(LoginType, WebForm)> OnHttpLogin;
    /// The login takes the busy flag and the overlay over from the caller.
    static Task<> HttpLogin(LoginType loginType, WebForm form);

    Task<> OnInitialize(std::any data, ProgressSink progress) override;
    Task<> OnEnter() override;
    /// Pressed twice in a row with nothing to go back from, it quits.
    bool BackBtnAction() override;

protected:
    void Awake() override;

private:
    Task<> OfferExit();

    VIEW_FIELD(WelcomeContent*, m_Content);
    bool m_isConfirmToast = false;
};
