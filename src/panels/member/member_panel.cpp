/*
 * Runs a tabbed panel on top of a BasePanel and builds each tab's content on its first opening.
 * Clicks on the tab buttons, the nickname, the avatar and the role button all end in SwitchTag,
 * which lets InitLayer fill the chosen layer before that layer is shown. The content is read from
 * the UMO and SelectManager globals, so a new role or name shows once OnRoleChanged or
 * ShowNickname draws it again.
 */
#include "panels/member/member_panel.h"

#include <QScopedValueRollback>

#include "foundation/text/extensions_localization.h"
#include "platform/player/avatars.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"
#include "scenes/select/select_manager.h"

REGISTER_QML_TYPE(MemberPanel);

using ExtensionsLocalization::SetLocalizedImage;
using ExtensionsLocalization::SetLocalizedString;

Task<> MemberPanel::InitMemberPanel(int tag) {
    Base()->InitBasePanel("MemberTitle");
    connect(Base(), &BasePanel::OnReady, this, &MemberPanel::OnReady);

    const bool isOwnAccount = AccountTab::IsOwnAccount();
    if (!isOwnAccount) SetLocalizedImage(m_TypeBG, "UMOMember", "TypeBG2");
    // Indexed by the Tag enum, so the order here must follow it.
    const std::array<QString, TagCount> looks{"Type1", "Type2", "Type3", isOwnAccount ? "Type41" : "Type42"};
    for (int i = 0; i < TagCount; ++i) {
        SetLocalizedImage(m_Tag[i], "UMOMember", looks[i]);
        OpenOnClick(m_TagBtn[i], i);
    }
    co_await SwitchTag(tag);
}

void MemberPanel::OnRoleChanged() {
    ShowRoleName();
    m_RoleTable->Table()->RefreshCells();
    // If the profile tab is not built yet, InitLayer1 later sets the icon again from the same
    // globals.
    m_Icon->SetIcon(UMO::g_iRole, UMO::g_iUserID);
}

void MemberPanel::OpenOnClick(YButton* button, int tag) {
    connect(button, &YButton::OnClick, this, [this, tag] {
        UMO::g_Sound->PlayOK();
        SwitchTag(tag);
    });
}

Task<> MemberPanel::SwitchTag(int tag) {
    // While m_iTag is -1 the first tab may open before the base is ready; later calls need a ready
    // base and a different tab. A call that arrives while another switch is still waiting is
    // dropped.
    if (m_isBusy || (m_iTag != -1 && (!Base()->IsReady() || tag == m_iTag))) co_return;
    const QScopedValueRollback busy(m_isBusy, true);
    m_iTag = tag;
    // Going from Profile to Account hides layers 0 to 2 before the wait for InitLayer4, and layer
    // 3 appears after it.
    for (int i = 0; i < TagCount; ++i) {
        m_Tag[i]->SetActive(i == tag);
        if (i == tag) co_await InitLayer(tag);
        m_Layer[i]->SetActive(i == tag);
    }
}

Task<> MemberPanel::InitLayer(int tag) {
    // The flag is set before the building starts, so a layer is not filled or connected twice.
    if (std::exchange(m_isLayerInitialized[tag], true)) co_return;
    switch (tag) {
        case Profile: InitLayer1(); break;
        case Records: InitLayer2(); break;
        case Roles: InitLayer3(); break;
        default: co_await InitLayer4();
    }
}

void MemberPanel::InitLayer1() {
    m_Icon->SetIcon(UMO::g_iRole, UMO::g_iUserID);
    m_Level->SetLevel(UMO::g_iLevel, false);
    ShowNickname();
    m_Point->SetPoint(UMO::g_iPoint, 0);
    m_PointChart->InitChart(SelectManager::Instance->TracePoint);
    OpenOnClick(m_NicknameBtn, Account);
    OpenOnClick(m_Icon->Button(), Roles);
}

void MemberPanel::InitLayer2() { m_RecordTable->Refill(SelectManager::Instance->RecordData); }

void MemberPanel::InitLayer3() {
    QList<int> roles;
    for (int role = 1; role <= UMORole::IdNormal; ++role) roles += role;
    roles += UMO::g_lstExtraRole;
    if (SelectManager::Instance->IsOnline) roles += UMORole::IdUpload;
    m_RoleTable->Refill(roles);
}

Task<> MemberPanel::InitLayer4() {
    connect(m_AccountTab, &AccountTab::OnRenamed, this, &MemberPanel::ShowNickname);
    return m_AccountTab->Init();
}

void MemberPanel::OnReady() {
    m_LayerRoleItem->SetActive(true);
    ShowRoleName();
    OpenOnClick(m_ChangeRoleBtn, Roles);
}

void MemberPanel::ShowNickname() { m_Nickname->SetText(UMO::g_strAccount); }

void MemberPanel::ShowRoleName() {
    SetLocalizedString(m_RoleName, "UMORoleName", "RoleName" + QString::number(UMO::g_iRole));
}
