#pragma once

#include <QString>

#include <array>
#include <optional>

/// One piece, as a plain value. It travels as the decimal of ID * 256 + State * 64 + Color * 16 + Character.
/// A default piece is one that has not been seen yet.
struct Piece {
    static constexpr int StateObverse = 0;
    static constexpr int StateReverse = 1;

    static constexpr int ColorBlack = 0;
    static constexpr int ColorRed = 1;
    /// Also stands for an unknown colour.
    static constexpr int ColorTotal = 2;

    static constexpr int CharacterSoldier = 0;
    static constexpr int CharacterCannon = 1;
    static constexpr int CharacterHorse = 2;
    static constexpr int CharacterChariot = 3;
    static constexpr int CharacterElephant = 4;
    static constexpr int CharacterGuard = 5;
    static constexpr int CharacterGeneral = 6;
    /// Also stands for an unknown character.
    static constexpr int CharacterTotal = 7;

    static constexpr int kSetSize = 32;
    using Set = std::array<Piece, kSetSize>;
    using PerCharacter = std::array<int, CharacterTotal>;

    /// How much an enemy counts against opening a square next to it.
    static constexpr PerCharacter Threat{1, 0, 2, 3, 4, 5, 6};
    /// A character's share of its side's 100 points, under normal and under super-chariot rules.
    static constexpr std::array<PerCharacter, 2> Life{{{1, 10, 2, 4, 7, 16, 17}, {1, 10, 2, 10, 5, 13, 15}}};

    int ID = 0;
    int State = StateReverse;
    int Color = ColorTotal;
    int Character = CharacterTotal;

    /// Any text gives a piece, but not always one that can exist. See ParsePiece.
    static Piece Parse(const QString& text);
    QString ToString() const;

    /// A whole set in random order.
    static Set GetSet(int state);

    /// An unknown character is worth nothing.
    static constexpr int GetLife(int character, bool isSuperChariot) {
        return character < CharacterTotal ? Life[isSuperChariot][character] : 0;
    }
    constexpr int GetScore(bool isSuperChariot) const { return GetLife(Character, isSuperChariot); }

    /// The picture: 0 the back, 1 to 7 the black and 8 to 14 the red pieces from soldier to general.
    constexpr int ImageID() const { return Color == ColorTotal ? 0 : Character + Color * CharacterTotal + 1; }

    constexpr bool IsFaceUp() const { return State == StateObverse; }
    constexpr bool IsCannon() const { return Character == CharacterCannon; }
    constexpr bool IsChariot() const { return Character == CharacterChariot; }
    constexpr bool IsGeneral() const { return Character == CharacterGeneral; }

    /// The capture order. It runs in a circle (the soldier outranks the general and nothing else), which is why it
    /// is not offered as `<` and `>`.
    constexpr bool Outranks(const Piece& other) const {
        if (Character == CharacterSoldier) return other.IsGeneral();
        if (IsGeneral() && other.Character == CharacterSoldier) return false;
        return Character > other.Character;
    }
    constexpr int CompareTo(const Piece& other) const { return other.Outranks(*this) ? -1 : Outranks(other) ? 1 : 0; }
    /// By rank alone; equal characters take each other.
    constexpr bool CanTake(const Piece& other) const { return CompareTo(other) >= 0; }
};

/// The piece that a field from outside describes, or none if no such piece can exist.
std::optional<Piece> ParsePiece(const QString& text);
