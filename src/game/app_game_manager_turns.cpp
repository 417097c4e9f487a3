#include "engine/tween/tweens.h"
#include "foundation/util/time.h"
#include "game/app_game_manager.h"
#include "shell/game_state.h"

namespace {
constexpr double kArrowDistance = 82;
constexpr double kArrowBob = 10;
constexpr double kArrowBobTime = 0.3;
}  // namespace

void AppGameManager::SetToken(const GameFields& fields) {
    const int token = fields.SeatOrNobody(0);
    m_GameState = GameState::Game;
    if (!App::g_isObserver && m_llGameStartStamp == 0) m_llGameStartStamp = YUtil::CurrentTimeMillis();

    if (token != UMO::g_iPosition) {
        if (token < 0) ResetCountDown();
        m_isMyTurn = false;
        // Hints that outlived the turn would offer moves on a board that has changed.
        ClearSelection();
    } else if (IsMyAutoOn()) {
        Write(AppInstruction::GAME_SINGLE_AUTOPLAY, token);
        ResetCountDown();
    } else {
        BeginMyTurn(App::g_Table.iAutoPlayTime);
    }
    ShowArrow(token);
}

void AppGameManager::BeginMyTurn(int seconds) {
    m_isMyTurn = true;
    CheckBtnEnable();
    StartCountdown(seconds, [this] { OnTimeup(); });
}

/// A negative position hides the arrow.
void AppGameManager::ShowArrow(int position) {
    m_ArrowAction.Kill();
    m_ArrowRT->SetActive(position >= 0);
    if (position < 0) return;

    const double side = App::PosToSeat(position) == SeatBottom ? -1 : 1;
    m_ArrowRT->SetScaleX(-side);
    m_ArrowRT->SetAnchoredX(side * kArrowDistance);
    m_ArrowAction = Tweens::MoveX(m_ArrowRT, side * (kArrowDistance + kArrowBob), kArrowBobTime, Tweens::Pixels::Whole)
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void AppGameManager::DecideColor(const GameFields& fields) {
    m_iColor = {fields.Color(0), fields.Color(1)};
    if (!App::g_isObserver) m_llGameStartStamp = YUtil::CurrentTimeMillis();
    ShowOffenseColor();
}

/// Follows each capture of a chain, in both chain modes. The board already shows that capture.
void AppGameManager::ContinuousEat(const GameFields& fields) {
    const DCPoint target = fields.Square(3);
    const bool isContinue = fields.Bool(6);
    m_iToContinuousMoveLimit = fields.Int(4);
    m_iToSameTargetLimit = fields.Int(5);
    CheckContinuousEat(target, isContinue);
    UpdateForbiddenInfo();
}

/// Everybody at the table quits a chain that is not their own; the server heeds only the one whose turn it is.
void AppGameManager::CheckContinuousEat(DCPoint target, bool isContinue) {
    m_isQuitEatSent = false;
    if (!m_isContinuousEat || !isContinue || !m_Piece[target]) return QuitEatAction();

    SelectPiece(target);
    bool canEat = false;
    for (BoardState* hint : m_BoardState) {
        if (hint->State() == BoardInfo::CanEat) {
            canEat = true;
        } else {
            hint->SetState(BoardInfo::None);
        }
    }
    if (!canEat) return QuitEatAction();

    m_QuitEatBtn->SetInteractable(true);
    BeginMyTurn(App::g_Table.iAutoContinuousEatTime);
}
