#pragma once

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QSizeF>

#include <functional>

#include "engine/core/task.h"
#include "engine/view/component.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"
#include "foundation/widgets/y_button.h"
#include "foundation/widgets/y_marquee.h"
#include "platform/link/umo_server.h"
#include "scenes/base/busy_hold.h"
#include "scenes/select/select_manager.h"

class MemberPanel;
class MenuPanel;
class RankPanel;
class ServerButton;
class UMORole;
class UserIcon;
class UserLevel;
class UserPoint;

/// The view of the hub: the player's header, the role stage, the mode buttons and the server list.
class SelectContent : public Component {
    Q_OBJECT
    Q_MOC_INCLUDE("panels/widgets/server_button.h")
    Q_MOC_INCLUDE("panels/widgets/user_icon.h")
    Q_MOC_INCLUDE("panels/widgets/user_level.h")
    Q_MOC_INCLUDE("panels/widgets/user_point.h")

public:
    /// Set by the game, which places the offline buttons in the layer that it is given.
    std::function<void(Node* layer)> OnInitSingleButtons;
    /// The offline ranking button, for the game to place.
    VIEW_FIELD(QQmlComponent*, goSingleRank);

    static SelectManager* Scene() { return SelectManager::Instance; }
    /// Copies a button's template into `layer`. A click on it runs `action` for as long as this view lives.
    Node* AddButton(QQmlComponent* source, Node* layer, const std::function<void()>& action);

    void OnInitialize();
    Task<> OnEnter();
    /// The back key, when nothing else has taken it. Always true.
    bool GoBack();

    Task<> MemberBtnAction(int tag);
    Task<> RankBtnAction();

signals:
    /// The header and the stage show the role that the player has just taken.
    void RoleShown();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPlayer();
    void FitLayers();
    void AddOnlineButtons();
    void WireButtons();
    void OnAccountChanged(const QString& account);
    void OnPointChanged(int point);
    void RewardBtnAction();
    void MenuBtnAction();
    void MenuLogout() { BackToWelcome(true); }
    void MenuHome() { BackToWelcome(false); }
    Task<> BackToWelcome(bool isLogout);

    // select_content_servers.cpp
    Task<> ServerBtnAction();
    Task<> ShowServer(BusyHold busy);
    Task<> HideServer();
    void LoginServer(int index);
    void OnGSEvent(ServerEvent event, const QList<int>& arguments);
    Task<> OnLoginFailed(int code);
    Task<> OnGSDisconnected();

    // select_content_panels.cpp
    /// Fetches what the member centre shows. False when that failed and the player has been told.
    Task<bool> HttpRecord();
    Task<> ShowMemberPanel(int tag, BusyHold busy);
    void MoveRoleStage(MemberPanel* panel);
    void ShowRankPanel(const QList<RankData>& rows);
    Task<> ExchangeBtnAction();
    void TakeBalances(const Json& self);

    // select_content_stage.cpp
    void StartStageLights();
    void SetupRole(int role);
    void OnRoleChanged(int role);
    void RoleBtnAction();
    Task<> ShowSayText();

    VIEW_FIELD(YButton*, m_Menu);
    VIEW_FIELD(YButton*, m_InfoBtn);
    VIEW_FIELD(Label*, m_Nickname);
    VIEW_FIELD(YButton*, m_NicknameBtn);
    VIEW_FIELD(UserIcon*, m_Icon);
    VIEW_FIELD(UserLevel*, m_Level);
    VIEW_FIELD(UserPoint*, m_Point);
    VIEW_FIELD(Picture*, m_StageLightL1);
    VIEW_FIELD(Picture*, m_StageLightL2);
    VIEW_FIELD(Picture*, m_StageLightR1);
    VIEW_FIELD(Picture*, m_StageLightR2);
    /// The stage's home. The member centre borrows the stage while it is open.
    VIEW_FIELD(Node*, m_LayerStageParent);
    VIEW_FIELD(Node*, m_LayerStage);
    VIEW_FIELD(Node*, m_LayerRole);
    VIEW_FIELD(YButton*, m_RoleBtn);
    VIEW_FIELD(YButton*, m_ChangeBtn);
    /// Shown and hidden through its parent, the speech bubble.
    VIEW_FIELD(Label*, m_SayText);
    VIEW_FIELD(Node*, m_LayerButton);
    VIEW_FIELD(YMarquee*, m_Marquee);
    /// Active only while the server list is shown.
    VIEW_FIELD(Node*, m_LayerServer);
    /// Servers beyond their number are not offered.
    VIEW_FIELD(QList<ServerButton*>, m_ServerBtn);
    VIEW_FIELD(YButton*, m_HideServerBtn);
    VIEW_FIELD(QQmlComponent*, goOnlineServer);
    VIEW_FIELD(QQmlComponent*, goExchange);
    VIEW_FIELD(QQmlComponent*, goFreePointSmall);
    VIEW_FIELD(QQmlComponent*, goOnlineRankSmall);

    static constexpr int kNoRole = -1;

    QPointer<MenuPanel> m_MenuPanel;
    QPointer<MemberPanel> m_MemberPanel;
    QPointer<RankPanel> m_RankPanel;
    QPointer<UMORole> m_Role;
    int m_iCurrentRole = kNoRole;
    int m_iRoleTapCount = 0;
    int m_iSayTextIndex = 0;
    QSizeF m_ScreenSize;
    /// Holds the scene from the choice of a server until the link answers. The end of an earlier link, which may still
    /// arrive here, can thus never free the scene under another flow.
    BusyHold m_Login;
};
