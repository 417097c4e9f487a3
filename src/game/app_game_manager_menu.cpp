#include "foundation/util/time.h"
#include "game/app_game_manager.h"
#include "platform/link/umo_instruction.h"
#include "platform/messages.h"
#include "platform/popups.h"
#include "shell/app_sound.h"
#include "shell/game_state.h"
#include "shell/session_texts.h"

using YUtilLocalization::GetLocalizedString;

namespace {

constexpr qint64 kMillisPerMinute = 60'000;

}  // namespace

void AppGameManager::DisableAllBtn() {
    for (YButton* button : {m_QuitEatBtn, m_RequestDrawGameBtn, m_RequestLoseBtn}) button->SetInteractable(false);
}

void AppGameManager::CheckBtnEnable() {
    if (App::g_isObserver) return;
    const qint64 elapsed = YUtil::CurrentTimeMillis() - m_llGameStartStamp;
    const bool hasColors = m_Color[SeatBottom]->IsVisible();
    const auto hasPlayed = [=](int minutes) { return hasColors && elapsed >= minutes * kMillisPerMinute; };

    const bool isDying = LifePercent(UMO::g_iPosition) < m_iLifeDeadline;
    const bool hasOffersLeft = m_iDrawGameRefusedCounter < m_iRequestDrawGameLimit;
    m_RequestDrawGameBtn->SetInteractable(hasPlayed(m_iEnableDrawGameTime) && isDying && hasOffersLeft);
    m_RequestLoseBtn->SetInteractable(hasPlayed(m_iEnableLoseTime));
}

Task<bool> AppGameManager::Confirm(const QString& key) {
    m_Sound->PlayOK();
    return Global::ShowConfirm(TopTransform(), Global::MakeLangKey(key));
}
