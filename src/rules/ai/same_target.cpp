/*
 * Counts how often in a row one piece moves and still threatens an enemy it threatened before.
 * RecordMove updates the count after a real move, while WouldReachLimit tries out a move not yet
 * made. Both rely on CheckSameTarget, which changes the list it is given.
 */
#include "rules/ai/same_target.h"

#include "rules/ai/geometry.h"

bool DCAI::CheckSameTarget(const Board& board, Side side, DCPoint source, TargetList& lastTargetList) {
    TargetList threatened;
    for (const auto [square, isDirect] : GetCaptures(board, side, source)) {
        // An equal next door could strike first, so it is not being chased.
        if (!isDirect || board[source]->Outranks(*board[square])) threatened.set(board[square]->ID);
    }
    if (lastTargetList.none()) {
        lastTargetList = threatened;
        return false;
    }
    // Remembered IDs {5, 9} and present threats {9, 12} leave {9}, which is still a chase.
    lastTargetList &= threatened;
    return lastTargetList.any();
}

void Chase::Restart(const Piece& piece) {
    m_iSameTargetCounter = 0;
    m_iLastMovedID = piece.ID;
}

void Chase::RecordMove(const Board& board, Side side, DCPoint target) {
    const Piece& piece = *board[target];
    if (piece.ID == m_iLastMovedID && DCAI::CheckSameTarget(board, side, target, m_LastTargetList)) {
        ++m_iSameTargetCounter;
    } else {
        Restart(piece);
    }
}

bool Chase::WouldReachLimit(const Board& board, Side side, DCPoint source, DCPoint target, int sameTargetLimit) const {
    // With a limit of 5, only a count of 4 gets past this line.
    if (m_iSameTargetCounter + 1 != sameTargetLimit) return false;
    // CheckSameTarget writes to its list, so the trial gets a copy.
    TargetList targets = m_LastTargetList;
    return DCAI::CheckSameTarget(Moved(board, source, target), side, target, targets);
}
