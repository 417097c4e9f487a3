#pragma once

#include "engine/net/form.h"
#include "engine/tween/tween.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"
#include "foundation/config/login_type.h"
#include "foundation/widgets/y_button.h"
#include "scenes/welcome/logo_roles.h"

class LoginPanel;
class MenuPanel;
class UMORole;
class WelcomeManager;

/// The welcome scene's view: the two ways on, the login request, and the stage that turns into the login mode.
class WelcomeContent : public Component {
    Q_OBJECT

public:
    Task<> OnInitialize(WelcomeManager* manager, bool isLogout);
    void OnEnter();
    /// Leaves the login mode; false when there is none to leave.
    bool GoBack();

private:
    void OnEnable() override;
    void OnDisable() override;

    void MenuBtnAction();
    void MoreGamesAction();
    Task<> OnlineBtnAction();
    Task<> SingleBtnAction();

    // welcome_content_login.cpp
    static Task<> SignOut();
    /// Starts a login with the stored credentials; false when they are incomplete.
    bool CheckAutoLogin();
    Task<> HttpLogin(LoginType loginType, WebForm form);

    // welcome_content_stage.cpp
    void SetUpStage();
    Task<> SetUpOnlineOnly();
    Task<> ShowLoginPanel();
    Task<> ReturnBtnAction();
    void LoadLoginPanel();
    Tween PopUpRole(int index, double seconds);
    Tween SlideButtonsAway(double seconds);
    Tween SlideButtonsHome();
    void SetHomeButtonsActive(bool active);
    /// Read anew for each motion, since a window can be resized.
    QSizeF ScreenSize() const;
    double PanelOffScreenX() const;

    VIEW_FIELD(Node*, m_LogoRT);
    VIEW_FIELD(Picture*, m_Table);
    VIEW_FIELD(YButton*, m_Online);
    VIEW_FIELD(YButton*, m_Single);
    /// Each shows for a moment every few seconds.
    VIEW_FIELD(QList<Node*>, m_Face);
    VIEW_FIELD(YButton*, m_Menu);
    VIEW_FIELD(YButton*, m_More);
    VIEW_FIELD(YButton*, m_Return);
    VIEW_FIELD(Label*, m_Version);

    WelcomeManager* Scene = nullptr;
    bool m_isLoginMode = false;
    LogoRoles m_LogoRoleInfo{};
    /// None for a figure that could not be loaded.
    std::array<UMORole*, kLogoRoleCount> m_Role{};
    QPointF m_LogoPos;
    QPointF m_MorePos;
    QPointF m_OnlinePos;
    QPointF m_SinglePos;
    QPointF m_ReturnPos;
    LoginPanel* m_LoginPanel = nullptr;
    QPointer<MenuPanel> m_MenuPanel;
};
