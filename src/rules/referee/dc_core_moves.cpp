/*
 * Carries out actions on the hidden board and announces the results. Open, Move and Eat return
 * without a change or a message when the squares do not fit; otherwise they update board and
 * counters first and write last, since WriteAction adds what is left before either draw limit.
 * After a plain Play the caller ends the turn. ContinuousEat and ReverseEat reuse the same steps,
 * but mark the seat as inside a chain and check for the end of the game themselves.
 */
#include "rules/ai/geometry.h"
#include "rules/referee/dc_core.h"
#include "shell/game_state.h"

using enum AppInstruction;

void DCCore::WriteAction(AppInstruction code, int position, DCAction action, DCPoint source, DCPoint target,
                         const auto&... more) {
    Write(code, position, action, source, target, ToContinuousMoveLimit(), ToSameTargetLimit(), more...);
}

void DCCore::Play(int position, DCAction action, DCPoint source, DCPoint target) {
    switch (action) {
        case DCAction::Open: return Open(position, source, target);
        case DCAction::Move: return Move(position, source, target);
        case DCAction::Eat: return Eat(position, source, target);
        case DCAction::Lose: return Lose(position);
    }
}

void DCCore::Open(int position, DCPoint source, DCPoint target) {
    if (!m_Board[source] || m_Board[source]->IsFaceUp()) return;
    Piece& piece = *m_Board[source];
    piece.State = Piece::StateObverse;
    m_iContinuousMoveCounter = 0;
    m_Chase[position].Restart(piece);

    // Read before DecideColor gives both seats a colour: a negative Color marks the first opening
    // of the game.
    const bool isFirst = m_Player[position].Color < 0;
    const bool isGeneralFirst = isFirst && piece.IsGeneral();
    if (isFirst) DecideColor(position, piece.Color);
    if (isGeneralFirst) {
        m_iSpecialRule |= kGeneralOpenedFirst;
        // A pool of 100 becomes 150. Dividing 3 by 2 first would give 1 and leave the stake
        // unchanged.
        ChangeBet(PointPool() * 3 / 2);
    }
    WriteAction(GAME_BROADCAST_PLAY, position, DCAction::Open, source, target, piece);
    if (isGeneralFirst) Write(GAME_BROADCAST_SPECIALRULE, kGeneralOpenedFirst);
}

void DCCore::DecideColor(int position, int color) {
    m_Player[position].Color = color;
    // Colours are 0 and 1, so the other seat gets the one that is left.
    m_Player[OtherSeat(position)].Color = 1 - color;
    Write(GAME_BROADCAST_DECIDECOLOR, m_Player[0].Color, m_Player[1].Color);
}

void DCCore::Move(int position, DCPoint source, DCPoint target) {
    if (!m_Board[source] || m_Board[target]) return;
    m_Board = Moved(m_Board, source, target);
    ++m_iContinuousMoveCounter;
    // RecordMove is given the board after the move, where the piece is looked up by its target
    // square.
    m_Chase[position].RecordMove(m_Board, SideOf(position), target);
    WriteAction(GAME_BROADCAST_PLAY, position, DCAction::Move, source, target);
}

void DCCore::Eat(int position, DCPoint source, DCPoint target) {
    if (!IsCapture(source, target)) return;
    // The captured piece and the attacker are both read from the old board, so these steps must
    // stay ahead of Moved.
    m_Player[position].Hand.push_back(*m_Board[target]);
    m_Player[OtherSeat(position)].Life -= SideOf(position).Score(*m_Board[target]);
    m_iContinuousMoveCounter = 0;
    m_Chase[position].Restart(*m_Board[source]);
    m_Board = Moved(m_Board, source, target);
    WriteAction(GAME_BROADCAST_PLAY, position, DCAction::Eat, source, target);
}

void DCCore::Lose(int position) {
    Write(GAME_BROADCAST_REQUESTLOSE, position);
    // Only marks the seat; the next CheckFinish turns the mark into a win for the other one.
    m_Player[position].IsLose = true;
}

/// The turn stays with the seat until it quits the chain.
void DCCore::ContinuousEat(int position, DCAction action, DCPoint source, DCPoint target) {
    m_isContinuousEat[position] = true;
    Play(position, action, source, target);
    WriteAction(GAME_BROADCAST_CONTINUOUSEAT, position, action, source, target, true);
    CheckFinish();
}

/// Opens the attacked piece if it lies face down, and captures it if it turns out to be prey.
void DCCore::ReverseEat(int position, DCAction action, DCPoint source, DCPoint target) {
    m_isContinuousEat[position] = true;
    // A piece that attacks its own square stays as it lies, as one that attacks an empty square does.
    if (source != target) Open(position, target, source);
    // Asked after the opening, which may be the first of the game and decide the colours that
    // SideOf needs, and before Eat, which changes both squares. Without a capture the opened piece
    // stays face up.
    const bool isCaptured = CheckReverseEat(position, source, target);
    if (isCaptured) Eat(position, source, target);
    WriteAction(GAME_BROADCAST_REVERSEEAT, position, action, source, target, isCaptured);
    CheckFinish();
}

bool DCCore::CheckReverseEat(int position, DCPoint source, DCPoint target) const {
    if (!IsCapture(source, target)) return false;
    const Side side = SideOf(position);
    const Piece& attacker = *m_Board[source];
    // With the rule on, a chariot takes an enemy of any rank from a distance, but next to its
    // target it needs CanTake like other pieces. A cannon is never asked for its rank.
    const bool isChariotRun = side.isSuperChariot && attacker.IsChariot() && !DCAI::isNeighbor(source, target);
    return side.IsEnemy(*m_Board[target]) &&
           (attacker.IsCannon() || isChariotRun || attacker.CanTake(*m_Board[target]));
}

/// Two pieces, so that no piece captures itself. By the capture order a piece outranks itself.
bool DCCore::IsCapture(DCPoint source, DCPoint target) const {
    return source != target && m_Board[source] && m_Board[target];
}

Side DCCore::SideOf(int position) const { return {m_Player[position].Color, App::g_Table.isSuperChariot}; }

int DCCore::ToSameTargetLimit() const {
    // The seat nearer to the limit counts: counters of 7 and 4 leave 3.
    return m_iSameTargetLimit - std::max(m_Chase[0].m_iSameTargetCounter, m_Chase[1].m_iSameTargetCounter);
}
