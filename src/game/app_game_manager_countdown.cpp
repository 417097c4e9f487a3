/*
 * Runs the clock for a player's decision and the switch for automatic play. One countdown exists
 * at a time, since StartCountdown cancels the one before. When a turn's clock runs out, OnTimeup
 * either asks for extra thinking time, which RequestThinkingTime answers with a new clock, or
 * gives the turn away through HandTurnToServer. The auto button ends a running turn by that same
 * route.
 */
#include "engine/core/wait.h"
#include "foundation/text/extensions_localization.h"
#include "foundation/util/numbers.h"
#include "game/app_game_manager.h"
#include "shell/app_sound.h"
#include "shell/game_state.h"

using enum AppInstruction;

namespace {

constexpr double kFreezePoll = 0.1;

struct AutoLook {
    // Index into m_AutoSprite, which therefore needs at least three entries.
    int sprite;
    const char* captionKey;
    int captionColor;
};
constexpr AutoLook kAutoOff{0, "GameAutoOff", 0xFF0F00};
constexpr AutoLook kAutoOn{1, "GameAutoOn", 0x05FF00};
constexpr AutoLook kObserving{2, "GameAutoObserver", 0xFFCF0D};

}  // namespace

void AppGameManager::StartCountdown(int seconds, std::function<void()> onDone) {
    // Single play has no clock, so onDone is dropped there and never called.
    if (IsSingle) return;
    CancelCountDown();
    m_iCountdown = seconds;
    m_ctsCountdown.Add(CountDown(std::move(onDone)));
}

// Starting from 3 the display runs 3, 2, 1, 0 and onDone follows. A start at zero or below calls
// onDone without any wait.
Task<> AppGameManager::CountDown(std::function<void()> onDone) {
    m_Countdown->SetText(QString::number(m_iCountdown));
    // The freeze is looked at only between seconds: the second in which it comes still counts, and once it ends the
    // clock goes on from there with a whole second.
    while (m_iCountdown > 0) {
        if (m_isTimeFreezed) {
            co_await Delay(kFreezePoll);
        } else {
            co_await Delay(1);
            m_Countdown->SetText(QString::number(--m_iCountdown));
        }
    }
    // Stays the last step, because the callback may cancel the very source this task was added to.
    onDone();
}

void AppGameManager::CancelCountDown() { m_ctsCountdown.Cancel(); }

void AppGameManager::ResetCountDown() {
    CancelCountDown();
    m_Countdown->SetText("--");
}

void AppGameManager::OnTimeup() {
    if (!m_isMyTurn) return;
    const int position = UMO::g_iPosition;
    // Extra time is granted once per turn. With a counter of 2 the first timeout asks for it; the
    // second finds the flag set and hands the turn over, although the counter still stands at 1.
    if (m_iThinkingTimeCounter[position] <= 0 || m_isThinkingTime[position]) {
        m_isThinkingTime[position] = false;
        HandTurnToServer(GAME_SINGLE_PUNISHEDAUTOPLAY);
    } else {
        ResetCountDown();
        Write(GAME_BROADCAST_REQUESTTHINKINGTIME, position);
    }
}

void AppGameManager::HandTurnToServer(AppInstruction request) {
    m_isContinuousEat = false;
    GiveUpTurn();
    Write(request, UMO::g_iPosition);
}

void AppGameManager::RequestThinkingTime(const GameFields& fields) {
    const int position = fields.Seat(0);
    if (m_iThinkingTimeCounter[position] > 0) --m_iThinkingTimeCounter[position];
    UpdateCounters(position);
    m_isThinkingTime[position] = true;
    if (position == UMO::g_iPosition) StartCountdown(App::g_Table.iThinkingTime, [this] { OnTimeup(); });
}

void AppGameManager::CountNoPlayPunish(const GameFields& fields) {
    const int position = fields.Seat(0);
    m_iNoPlayCounter[position] = fields.Int(1);
    UpdateCounters(position);
}

void AppGameManager::ChangeAutoPlay(const GameFields& fields) {
    const int position = fields.Seat(0);
    const bool isOn = fields.Bool(1);
    // The own switch was already flipped in AutoBtnAction.
    if (position != UMO::g_iPosition) m_isAuto[position] = isOn;
}

void AppGameManager::AutoBtnAction() {
    m_Sound->PlayOK();
    if (IsSceneBusy() || App::g_isObserver || App::g_isBattle) return;
    m_isAuto[UMO::g_iPosition] = !IsMyAutoOn();
    UpdateMyAutoInfo();
    if (!IsSingle) Write(GAME_BROADCAST_CHANGEAUTOPLAY, UMO::g_iPosition);

    // Switching on in the middle of a turn has to act at once, as nothing else here would play
    // that turn before the clock ends.
    if (!IsMyAutoOn() || !m_isMyTurn) return;
    if (m_GameState == GameState::DecideOffense) {
        OnDecideOffense(RandForce());
    } else {
        HandTurnToServer(GAME_SINGLE_AUTOPLAY);
    }
}

void AppGameManager::UpdateMyAutoInfo() {
    const AutoLook& look = App::g_isObserver ? kObserving : IsMyAutoOn() ? kAutoOn : kAutoOff;
    m_AutoIcon->SetSprite(m_AutoSprite.at(look.sprite));
    ExtensionsLocalization::SetLocalizedString(m_AutoText, look.captionKey);
    m_AutoText->SetColor(YUtil::RGB(look.captionColor));
}
