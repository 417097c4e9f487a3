#pragma once

#include <limits>

#include "platform/link/instruction_reader.h"
#include "rules/piece.h"
#include "rules/point.h"
#include "rules/seat.h"

/// The fields of a game instruction. A seat, square or piece that can't exist throws MalformedInstruction, so
/// whatever these return may be used as an index.
class GameFields : public InsFields {
public:
    using InsFields::InsFields;
    /// For the items of a list.
    explicit GameFields(InsFields fields) : InsFields(std::move(fields)) {}

    int Seat(int index) const { return Checked(ParseSeat(Text(index)), "no such seat"); }
    /// A seat, or -1 for nobody.
    int SeatOrNobody(int index) const { return IntIn(index, -1, kSeatCount - 1); }
    /// Black, red, or a negative value for undecided.
    int Color(int index) const { return IntIn(index, std::numeric_limits<int>::min(), Piece::ColorRed); }
    DCPoint Square(int index) const { return Checked(ParseSquare(Text(index)), "a square off the board"); }
    Piece PieceAt(int index) const { return Checked(ParsePiece(Text(index)), "no such piece"); }

private:
    template <class T>
    static T Checked(const std::optional<T>& value, const char* fault) {
        if (!value) throw MalformedInstruction(fault);
        return *value;
    }
};
