/*
 * Turns the server's list of fields into a Snapshot, reading each by its fixed index. The board
 * and the prisoners are lists within the list, and each gets a GameFields of its own.
 */
#include "game/snapshot.h"

namespace {

/// The fields that come in pairs are followed by the one of position 1.
enum Field {
    kBet = 0,
    kTableState = 1,
    kToken = 2,
    kBoard = 4,
    kPrisoners = 11,
    kColor = 15,
    kLastMove = 17,
    kToContinuousMoveLimit = 19,
    kToSameTargetLimit = 20,
};

constexpr int kEmptySquare = -1;
constexpr int kHiddenPiece = -2;

Board ReadBoard(const GameFields& items) {
    // Checked before the loop, which reads one item for each square by its index.
    if (items.Count() != kSquareCount) throw MalformedInstruction(QString("a board of %1 squares").arg(items.Count()));
    Board board;
    for (const DCPoint square : kSquares) {
        const int value = items.Int(square.Index());
        // An empty square is left unset, while a hidden piece is placed as a default Piece. Both
        // markers are sorted out here, so that PieceAt isn't asked to read them.
        if (value != kEmptySquare) board[square] = value == kHiddenPiece ? Piece() : items.PieceAt(square.Index());
    }
    return board;
}

std::vector<Piece> ReadPieces(const GameFields& items) {
    std::vector<Piece> pieces;
    for (int i = 0; i < items.Count(); ++i) pieces.push_back(items.PieceAt(i));
    return pieces;
}

}  // namespace

Snapshot::Snapshot(const GameFields& fields)
    : bet(fields.Int(kBet)),
      tableState(fields.Enum(kTableState, ChessGameTable::State::Interrupt)),
      token(fields.SeatOrNobody(kToken)),
      board(ReadBoard(GameFields(fields.List(kBoard)))),
      toContinuousMoveLimit(fields.Int(kToContinuousMoveLimit)),
      toSameTargetLimit(fields.Int(kToSameTargetLimit)) {
    // Position 1 reads the field after that of position 0: 12 for its prisoners, 16 for its colour
    // and 18 for its last move.
    for (const int position : kSeats) {
        prisoners[position] = ReadPieces(GameFields(fields.List(kPrisoners + position)));
        color[position] = fields.Color(kColor + position);
        lastMove[position] = ParseSquare(fields.Text(kLastMove + position));
    }
}
