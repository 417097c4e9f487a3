#pragma once

#include "panels/avatar/role_cell.h"
#include "panels/base_panel.h"
#include "panels/member/account_tab.h"
#include "panels/member/point_chart.h"
#include "panels/records/record_table.h"
#include "panels/widgets/user_icon.h"
#include "panels/widgets/user_level.h"
#include "panels/widgets/user_point.h"

/// The member centre of the server selection. Each of its tabs is built when it is first opened.
class MemberPanel : public Component {
    Q_OBJECT

public:
    enum Tag { Profile, Records, Roles, Account, TagCount };

    /// Completes when the tab `tag` is built.
    Task<> InitMemberPanel(int tag);
    Task<> Show() { return Base()->Show(); }
    void OnRoleChanged();

    BasePanel* Base() const { return GetComponent<BasePanel>(); }
    /// Where the scene's role stage stands while the panel is open.
    Node* LayerStageParent() const { return m_LayerStageParent; }

private:
    void OpenOnClick(YButton* button, int tag);
    Task<> SwitchTag(int tag);
    Task<> InitLayer(int tag);
    void InitLayer1();
    void InitLayer2();
    void InitLayer3();
    Task<> InitLayer4();
    void OnReady();
    void ShowNickname();
    void ShowRoleName();

    VIEW_FIELD(QList<YButton*>, m_TagBtn);
    /// Each tab's look while it is the current one.
    VIEW_FIELD(QList<Picture*>, m_Tag);
    VIEW_FIELD(QList<Node*>, m_Layer);
    /// The account tab's look otherwise.
    VIEW_FIELD(Picture*, m_TypeBG);
    VIEW_FIELD(Label*, m_Nickname);
    VIEW_FIELD(YButton*, m_NicknameBtn);
    VIEW_FIELD(UserIcon*, m_Icon);
    VIEW_FIELD(UserLevel*, m_Level);
    VIEW_FIELD(UserPoint*, m_Point);
    VIEW_FIELD(PointChart*, m_PointChart);
    VIEW_FIELD(RecordTable*, m_RecordTable);
    VIEW_FIELD(RoleTable*, m_RoleTable);
    VIEW_FIELD(AccountTab*, m_AccountTab);
    VIEW_FIELD(Node*, m_LayerRoleItem);
    VIEW_FIELD(Label*, m_RoleName);
    VIEW_FIELD(YButton*, m_ChangeRoleBtn);
    VIEW_FIELD(Node*, m_LayerStageParent);

    std::array<bool, TagCount> m_isLayerInitialized{};
    /// -1 until the first tab is opened.
    int m_iTag = -1;
    bool m_isBusy = false;
};
