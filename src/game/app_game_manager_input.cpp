/*
 * Turns taps on the board into requests. With nothing selected, a tap opens a face-down piece or
 * selects an own one and paints hints on the squares; with a selection, the hint on the tapped
 * square decides between capture, move, reselection and dropping the selection. The board is not
 * changed here: a request first ends the local turn through GiveUpTurn, and the pieces move once
 * the answer is processed.
 */
#include "game/app_game_manager.h"
#include "game/board_layout.h"
#include "shell/app_sound.h"
#include "shell/game_state.h"

using enum AppInstruction;

namespace {

AppInstruction CaptureRequest(GameMode mode) {
    if (mode == GameMode::ObverseContinuousEat) return GAME_BROADCAST_CONTINUOUSEAT;
    if (mode == GameMode::ReverseContinuousEat) return GAME_BROADCAST_REVERSEEAT;
    return GAME_BROADCAST_PLAY;
}

}  // namespace

void AppGameManager::OnBoardTouched(QPointF point) {
    if (IsSceneBusy() || !m_isMyTurn || m_GameState != GameState::Game || m_isTimeFreezed) return;
    if (const auto square = BoardLayout::SquareAt(point)) OnSquareTouched(*square);
}

void AppGameManager::OnSquareTouched(DCPoint square) {
    const std::optional<Piece>& piece = m_Piece[square];
    const bool isOwn = piece && MySide().IsOwn(*piece);
    const bool isFaceDown = piece && !piece->IsFaceUp();
    if (!m_isSelected) {
        if (isFaceDown) OpenAction(square);
        if (isOwn) SelectPiece(square);
        return;
    }

    // Hints belong to the current selection: SelectPiece paints them and ClearSelection wipes them
    // together with it.
    const BoardInfo hint = m_BoardState[square]->State();
    if (hint == BoardInfo::CanEat) return CheckPieceAction(square, DCAction::Eat);
    // A chain goes on only by capturing, and only with the piece that began it.
    if (m_isContinuousEat) return;
    if (hint == BoardInfo::CanMove) return CheckPieceAction(square, DCAction::Move);
    // A face-down piece that carries no hint is not opened by this tap; it only drops the
    // selection, and the next tap opens it.
    if (isFaceDown || square == m_SelectedPositon) return ClearSelection();
    if (isOwn) SelectPiece(square);
}

void AppGameManager::SelectPiece(DCPoint square) {
    m_isSelected = true;
    m_SelectedPositon = square;
    m_PieceSelected->SetPosition(BoardLayout::Centre(square));
    m_PieceSelected->SetVisible(true);

    Hints hints;
    DCAI::SetBoardState(m_Piece, MySide(), square, m_Chase[UMO::g_iPosition], m_iSameTargetLimit, hints);
    // This mode runs a second pass over the hints that the first call has filled, so the order
    // matters.
    if (App::g_Table.iMode == GameMode::ReverseContinuousEat) {
        DCAI::SetContinuousEatBoardState(m_Piece, MySide(), square, hints);
    }
    for (const DCPoint each : kSquares) m_BoardState[each]->SetState(hints[each]);
}

void AppGameManager::UnselectPiece() {
    m_isSelected = false;
    m_PieceSelected->SetVisible(false);
}

void AppGameManager::ResetBoardState() {
    for (BoardState* hint : m_BoardState) hint->SetState(BoardInfo::None);
}

void AppGameManager::ClearSelection() {
    UnselectPiece();
    ResetBoardState();
}

/// Asks to move the selected piece to `square`, or to capture there. The board changes when the answer comes.
void AppGameManager::CheckPieceAction(DCPoint square, DCAction action) {
    const AppInstruction request = action == DCAction::Eat ? CaptureRequest(App::g_Table.iMode) : GAME_BROADCAST_PLAY;
    // CheckContinuousEat reads this flag when the server reports the capture: true after a capture
    // in a chain mode, false after a plain move.
    m_isContinuousEat = request != GAME_BROADCAST_PLAY;
    // Clearing the selection leaves m_SelectedPositon as it was, so the request below can still
    // name it as the source.
    GiveUpTurn();
    Write(request, UMO::g_iPosition, action, m_SelectedPositon, square);
}

void AppGameManager::OpenAction(DCPoint square) {
    GiveUpTurn();
    Write(GAME_BROADCAST_PLAY, UMO::g_iPosition, DCAction::Open, square, 0);
}

void AppGameManager::QuitEatAction() {
    m_Sound->PlayOK();
    m_isContinuousEat = false;
    GiveUpTurn();
    // The exchange lets one quit request out until CheckContinuousEat lowers the flag again.
    if (!std::exchange(m_isQuitEatSent, true)) Write(GAME_BROADCAST_QUITEAT, UMO::g_iPosition);
}

void AppGameManager::GiveUpTurn() {
    m_isMyTurn = false;
    ClearSelection();
    DisableAllBtn();
    ResetCountDown();
}

Side AppGameManager::MySide() const { return {m_iColor[UMO::g_iPosition], App::g_Table.isSuperChariot}; }
