/*
 * Plays the duel that decides who moves first. DecideOffenseStart opens the choice,
 * OnDecideOffense shows and sends this player's pick, and DecideOffenseFinish turns the other
 * picks, waits a moment and shows the result. The pick comes from the player, the countdown or
 * automatic play, and each ends in OnDecideOffense. The last two methods dress the seats with the
 * order icons and colours.
 */
#include "engine/core/wait.h"
#include "foundation/text/extensions_localization.h"
#include "game/app_game_manager.h"
#include "game/duel/decide_offense.h"
#include "shell/game_state.h"

namespace {

/// Both picks stay in view for this long.
constexpr double kRevealedSeconds = 1;

/// `result` is the position that moves first, or above that for a tie.
QString ResultPictureKey(int result) {
    if (!IsSeat(result)) return "DecideOffenseTie";
    if (App::g_isObserver) return Format(u"First{0}{1}", {1, result});
    // For a player the last digit is relative: at position 1 a result of 1 gives "First00" and a
    // result of 0 gives "First01". An observer gets the position itself, so a result of 1 gives
    // "First11".
    return Format(u"First{0}{1}", {0, result == UMO::g_iPosition ? 0 : 1});
}

}  // namespace

void AppGameManager::DecideOffenseStart(const GameFields& fields) {
    const int color = fields.IntIn(0, 0, 1);
    // The field is the colour of position 0 and the other position takes the opposite: 1 gives {1,
    // 0}.
    m_iColor = {color, 1 - color};
    m_GameState = GameState::DecideOffense;
    m_DecideOffense->Color = m_iColor;
    m_DecideOffense->ShowChoose();
    if (App::g_isObserver) return;

    const auto pickAtRandom = [this] { OnDecideOffense(RandForce()); };
    if (IsMyAutoOn()) return pickAtRandom();
    // Lets AutoBtnAction pick for the player when automatic play is switched on during the choice.
    m_isMyTurn = true;
    StartCountdown(App::g_Table.iAutoDecideOffenseTime, pickAtRandom);
}

void AppGameManager::DecideOffenseReady(const GameFields& fields) {
    const int position = fields.Seat(0);
    if (position != UMO::g_iPosition) m_DecideOffense->ShowReady(position);
}

Task<> AppGameManager::OnDecideOffense(Force force) {
    // Cleared before the first wait, so that the auto button cannot send a second pick while the
    // piece is turning.
    m_isMyTurn = false;
    ResetCountDown();
    co_await m_DecideOffense->ShowForce(UMO::g_iPosition, force);
    Write(AppInstruction::GAME_BROADCAST_DECIDEOFFENSEREADY, UMO::g_iPosition, force);
}

Task<> AppGameManager::DecideOffenseFinish(GameFields fields) {
    const PerSeat<Force> forces{Force(fields.Int(0)), Force(fields.Int(1))};
    const int result = fields.IntIn(2, 0, std::numeric_limits<int>::max());
    const auto hold = HoldInstructions();

    // Somebody who came in after the duel began has no panel up, and a piece turns only while it is on screen.
    if (!m_DecideOffense->IsChoosing()) m_DecideOffense->ShowChoose();
    std::vector<Task<>> reveals;
    for (const int position : kSeats) {
        // The own pick was already shown by OnDecideOffense. An observer's position matches no
        // seat, so both picks turn.
        if (position != UMO::g_iPosition) reveals.push_back(m_DecideOffense->ShowForce(position, forces[position]));
    }
    co_await WhenAll(std::move(reveals));
    co_await Delay(kRevealedSeconds);
    m_DecideOffense->Reset();
    co_await DecideOffenseResult(result);
}

Task<> AppGameManager::DecideOffenseResult(int result) {
    ShowOffenseIcon(result);
    co_await m_DecideOffense->ShowResult(ResultPictureKey(result));
    m_DecideOffense->View()->SetActive(false);
}

void AppGameManager::ShowOffenseIcon(int first) {
    if (!IsSeat(first)) return;
    for (const int position : kSeats) {
        Picture* order = m_PlayOrder[App::PosToSeat(position)];
        ExtensionsLocalization::SetLocalizedImage(order, "Game", position == first ? "PlayerType2" : "PlayerType3");
        order->SetActive(true);
    }
}

void AppGameManager::ShowOffenseColor() {
    // A negative colour means that the colours are not decided yet.
    if (m_iColor[0] < 0 || m_iColor[1] < 0) return;
    for (const int position : kSeats) {
        PieceColor* badge = m_Color[App::PosToSeat(position)];
        badge->SetColor(m_iColor[position]);
        badge->SetVisible(true);
        badge->PlayParticle();

        // Markers are indexed by position, while the badges above go by seat.
        LastPiece* marker = m_LastPiece[position];
        marker->SetColor(m_iColor[position]);
        marker->SetVisible(false);
        marker->Point = DCPoint::Null;
    }
}
