/*
 * Drives the select screen: the player's header, the marquee, the button and server layers, and
 * the menu. OnInitialize fills the view and subscribes to the scene's changes, and OnEnter then
 * waits for the web requests before it wires the fixed buttons. Scene()->IsOnline decides which
 * buttons and menu items there are. The back key and the menu's way home or out lead to a
 * confirmation before the scene is replaced.
 */
#include "scenes/select/select_content.h"

#include "engine/assets/qml_types.h"
#include "panels/member/member_panel.h"
#include "panels/menu/menu_panel.h"
#include "panels/widgets/user_icon.h"
#include "panels/widgets/user_level.h"
#include "panels/widgets/user_point.h"
#include "platform/decor.h"
#include "platform/messages.h"
#include "platform/openers/menu.h"
#include "platform/scene_switch.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"

REGISTER_QML_TYPE(SelectContent);

namespace {

constexpr float kCountSeconds = 0.2F;

}  // namespace

void SelectContent::OnInitialize() {
    connect(Scene(), &SelectManager::OnAccountChanged, this, &SelectContent::OnAccountChanged);
    connect(Scene(), &SelectManager::OnPointChanged, this, &SelectContent::OnPointChanged);
    connect(Scene(), &SelectManager::OnRoleChanged, this, &SelectContent::OnRoleChanged);

    UMO::SetBG();
    ShowPlayer();
    StartStageLights();
    SetupRole(UMO::g_iRole);

    // Called once by hand, because the signals connected below report only later changes of size.
    FitLayers();
    connect(Scene()->TopTransform(), &Node::widthChanged, this, &SelectContent::FitLayers);
    connect(Scene()->TopTransform(), &Node::heightChanged, this, &SelectContent::FitLayers);

    m_Marquee->InitMarquee(UMO::g_lstMarquee);
    // Online, the buttons are built here. Otherwise the game may add its own to the same layer,
    // and a hook left unset adds none.
    if (Scene()->IsOnline) {
        AddOnlineButtons();
    } else if (OnInitSingleButtons) {
        OnInitSingleButtons(m_LayerButton);
    }
}

Task<> SelectContent::OnEnter() {
    // A new player's single record is recovered and anyone else's is posted, never both. The item
    // request starts only when that has finished.
    co_await (Scene()->IsNewPlayer ? Scene()->HttpRecoverSingleRecord() : Scene()->HttpPostSingleRecord());
    co_await Scene()->HttpGetItemInfo();

    m_SayText->Parent()->SetActive(true);
    ShowSayText();
    m_Marquee->RunMarquee();
    // Comes last, so the buttons wired here do not react while the requests above are running.
    WireButtons();
}

bool SelectContent::GoBack() {
    if (m_LayerServer->IsActive()) {
        HideServer();
    } else {
        // Not awaited, so the key is reported as handled while the question is still open, and
        // also when a busy scene means that none is asked.
        BackToWelcome(false);
    }
    return true;
}

// The source must create a node that carries a YButton, whose click is connected at once. With
// this object as the context, the connection ends when the object is destroyed.
Node* SelectContent::AddButton(QQmlComponent* source, Node* layer, const std::function<void()>& action) {
    Node* button = Instantiate(source, layer);
    connect(button->GetComponent<YButton>(), &YButton::OnClick, this, action);
    return button;
}

void SelectContent::ShowPlayer() {
    m_Icon->SetIcon(UMO::g_iRole, UMO::g_iUserID);
    m_Level->SetLevel(UMO::g_iLevel, false);
    m_Nickname->SetText(UMO::g_strAccount);
    m_Point->SetPoint(UMO::g_iPoint, 0);
}

void SelectContent::FitLayers() {
    // Both layers take the full size of the top node, and the stored width is also the distance by
    // which the button layer is moved aside.
    m_ScreenSize = Scene()->TopTransform()->size();
    m_LayerButton->setSize(m_ScreenSize);
    m_LayerServer->setSize(m_ScreenSize);
    // The buttons that made way for the server list stay off screen when the window grows.
    if (m_LayerServer->IsActive()) m_LayerButton->SetAnchoredX(m_ScreenSize.width());
}

void SelectContent::AddOnlineButtons() {
    AddButton(goOnlineServer, m_LayerButton, [this] { ServerBtnAction(); });
    AddButton(goExchange, m_LayerButton, [this] { ExchangeBtnAction(); });
    AddButton(goFreePointSmall, m_LayerButton, [this] { RewardBtnAction(); });
    AddButton(goOnlineRankSmall, m_LayerButton, [this] { RankBtnAction(); });
}

void SelectContent::WireButtons() {
    const auto opensMember = [this](const YButton* button, int tag) {
        // The inner lambda copies the tag, since the parameter no longer exists when the click
        // comes.
        connect(button, &YButton::OnClick, this, [this, tag] { MemberBtnAction(tag); });
    };
    opensMember(m_InfoBtn, MemberPanel::Profile);
    opensMember(m_NicknameBtn, MemberPanel::Account);
    opensMember(m_Icon->Button(), MemberPanel::Roles);
    opensMember(m_ChangeBtn, MemberPanel::Roles);
    connect(m_Menu, &YButton::OnClick, this, &SelectContent::MenuBtnAction);
    connect(m_RoleBtn, &YButton::OnClick, this, &SelectContent::RoleBtnAction);
    connect(m_HideServerBtn, &YButton::OnClick, this, &SelectContent::HideServer);
}

void SelectContent::OnAccountChanged(const QString& account) { m_Nickname->SetText(account); }

// Passes a duration of 0.2 seconds where ShowPlayer passes 0, so a later change is counted and the
// first value is not.
void SelectContent::OnPointChanged(int point) { m_Point->SetPoint(point, kCountSeconds); }

void SelectContent::RewardBtnAction() {
    // Reads g_iPoint when the callback runs, not at the tap, so it shows the total of that moment.
    Scene()->RewardBtnAction([this] { OnPointChanged(UMO::g_iPoint); });
}

void SelectContent::MenuBtnAction() {
    UMO::g_Sound->PlayOK();
    // While a menu is set, a tap plays the sound but opens no second one.
    if (m_MenuPanel) return;

    using enum MenuType;
    QList<MenuType> items{Music, Sound, News, Service, Language, Logout, Home};
    // Offline, the menu is left with Home as its only way out of the scene.
    if (!Scene()->IsOnline) items.removeOne(Logout);
    m_MenuPanel = UMO::ShowMenu(Scene()->TopTransform(), items);
    // Without a panel there is nothing to connect, and the next tap tries again.
    if (!m_MenuPanel) return;
    connect(m_MenuPanel, &MenuPanel::OnLogout, this, &SelectContent::MenuLogout);
    connect(m_MenuPanel, &MenuPanel::OnHome, this, &SelectContent::MenuHome);
}

Task<> SelectContent::BackToWelcome(bool isLogout) {
    // Tests the busy flag without taking it. One path serves both exits: isLogout picks the
    // question and is passed on to the welcome scene, and declining changes nothing.
    if (Scene()->IsSceneBusy()) co_return;
    const QString question = Global::MakeLangKey("UMOCommon", isLogout ? "ConfirmLogout" : "ConfirmHome");
    if (co_await Global::ShowConfirm(Scene()->TopTransform(), question)) UMO::ReplaceSceneWelcome(isLogout);
}
