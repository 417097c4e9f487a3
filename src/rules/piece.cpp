/*
 * Packs a piece into one number and back, builds the shuffled set, and lets ParsePiece reject the
 * impossible values that Parse lets through.
 */
#include "rules/piece.h"

#include "foundation/util/numbers.h"
#include "foundation/util/random.h"

namespace {

// Sixteen per colour, so that two colours fill the 32 places of a set exactly.
constexpr Piece::PerCharacter kPiecesPerColor{5, 2, 2, 2, 2, 2, 1};

}  // namespace

// 4368 gives ID 17, state 0, colour 1 and character 0.
Piece Piece::Parse(const QString& text) {
    const int value = YUtil::StrToI(text);
    return {.ID = (value >> 8) & 255, .State = (value >> 6) & 3, .Color = (value >> 4) & 3, .Character = value & 15};
}

QString Piece::ToString() const { return QString::number((ID << 8) | (State << 6) | (Color << 4) | Character); }

Piece::Set Piece::GetSet(int state) {
    Set set;
    int id = 0;
    for (int color = 0; color < ColorTotal; ++color) {
        for (int character = 0; character < CharacterTotal; ++character) {
            for (int n = 0; n < kPiecesPerColor[character]; ++n, ++id) set[id] = {id, state, color, character};
        }
    }
    YUtil::Shuffle(set);
    return set;
}

std::optional<Piece> ParsePiece(const QString& text) {
    const Piece piece = Piece::Parse(text);
    // The masks in Parse rule out negative fields, so upper bounds are enough.
    const bool isRevealed = piece.Color < Piece::ColorTotal && piece.Character < Piece::CharacterTotal;
    // An unknown colour may come with a known character, but a known colour needs a known
    // character.
    const bool isHidden = piece.Color == Piece::ColorTotal && piece.Character <= Piece::CharacterTotal;
    if (piece.ID >= Piece::kSetSize || piece.State > Piece::StateReverse || !(isRevealed || isHidden)) return {};
    return piece;
}
