#pragma once

#include "platform/link/umo_player.h"
#include "rules/seat.h"

enum class GameMode {
    Normal,
    /// A piece that has captured may go on capturing.
    ObverseContinuousEat,
    /// The same, and face-down pieces may be attacked too.
    ReverseContinuousEat,
};

enum class DCAction { Open, Move, Eat, Lose };

/// A table for two, and whose turn it is there.
class ChessGameTable {
public:
    enum class State { Prepare, Ready, InitialBoard, DecideOffense, Play, Score, Interrupt };

    /// The token while it is nobody's turn.
    static constexpr int kNobody = 255;

    virtual ~ChessGameTable() = default;

    virtual bool IsAI(int position) const { return UMO::IsAI(Position[position]); }
    virtual bool IsPlayer(int position) const { return UMO::IsPlayer(Position[position]); }

    int NextToken() { return Token = Token == 0 ? 1 : 0; }

    /// The account on each seat: positive a person, negative the computer.
    PerSeat<int> Position{};
    int ID = 0;
    State TableState = State::Ready;
    int Round = 0;
    /// The seat whose turn it is.
    int Token = kNobody;
    bool IsStarted = false;
    bool IsFinished = false;
};
