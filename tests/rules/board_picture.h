#pragma once

#include <ostream>
#include <string_view>

#include "rules/board.h"

/// A board from a picture of its rows, separated by spaces; what is left out is empty. Soldier, cannon, horse,
/// chariot, elephant, guard and general are "schreag" for black and "SCHREAG" for red; '?' lies face down and '.' is
/// empty. A piece's ID is the index of its square.
inline Board BoardOf(std::string_view picture) {
    constexpr std::string_view kLetters = "schreagSCHREAG";
    Board board;
    DCPoint square;
    for (const char letter : picture) {
        if (letter == ' ') {
            square = {square.row + 1, 0};
            continue;
        }
        const int kind = int(kLetters.find(letter));
        if (letter == '?') {
            board[square] = Piece{square.Index(), Piece::StateReverse, Piece::ColorBlack, Piece::CharacterHorse};
        } else if (letter != '.') {
            board[square] =
                Piece{square.Index(), Piece::StateObverse, kind / Piece::CharacterTotal, kind % Piece::CharacterTotal};
        }
        ++square.col;
    }
    return board;
}

constexpr Side kRed{Piece::ColorRed, false};
constexpr Side kRedWithSuperChariot{Piece::ColorRed, true};
