/*
 * Fills the offline hub's button area through a hook that SelectContent calls with the parent
 * node. The start and battle buttons go to the SelectManager, the rank and record buttons back to
 * SelectContent.
 */
#include "shell/hub/app_select_content.h"

#include "engine/assets/qml_types.h"
#include "panels/member/member_panel.h"
#include "scenes/select/select_content.h"

REGISTER_QML_TYPE(AppSelectContent);

namespace {

constexpr QPointF kRankPosition{200, -223};
constexpr QPointF kRecordPosition{200, 1};

}  // namespace

void AppSelectContent::OnEnable() {
    m_Content = GetComponent<SelectContent>();
    // The hook holds a bare pointer to this component, so it must not be called once the component
    // is gone.
    m_Content->OnInitSingleButtons = [this](Node* parent) { OnInitSingleButtons(parent); };
}

void AppSelectContent::OnInitSingleButtons(Node* parent) {
    const auto showRanking = [this] { m_Content->RankBtnAction(); };
    const auto showRecord = [this] { m_Content->MemberBtnAction(MemberPanel::Records); };
    m_Content->AddButton(goSingleStart, parent, [] { SelectManager::Instance->SingleBtnAction(false); });
    m_Content->AddButton(goSingleBattle, parent, [] { SelectManager::Instance->SingleBtnAction(true); });
    m_Content->AddButton(m_Content->goSingleRank, parent, showRanking)->SetAnchoredPosition(kRankPosition);
    m_Content->AddButton(goSingleRecordSmall, parent, showRecord)->SetAnchoredPosition(kRecordPosition);
}
