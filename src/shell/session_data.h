#pragma once

#include <QString>

#include <algorithm>

#include "rules/game_table.h"

/// One table as everybody in the lobby sees it.
struct SessionData {
    explicit SessionData(int tid = 0) : iTableID(tid) {}
    virtual ~SessionData() = default;

    /// Puts everything but the table's number back to its initial value.
    virtual void Reset() { *this = SessionData(iTableID); }

    /// The seats that hold a person.
    int PersonCount() const { return static_cast<int>(std::ranges::count_if(iAID, UMO::IsPlayer)); }

    /// Lobby tables are numbered from 1.
    int iTableID;
    int iIPLevel = 0;
    /// The account on each seat: positive a person, negative the computer, 0 nobody.
    PerSeat<int> iAID{};
    /// The account that may start the game.
    int iTableHolder = 0;
    ChessGameTable::State TableState = ChessGameTable::State::Prepare;
    /// The table's look, 1 to 5, which follows from the bet.
    int iTableStyle = 1;
    int iRound = 0;
    int iRoundLimit = 0;
    int iBet = 0;
    /// See App::SetTimeout.
    int iSpeed = 0;
    GameMode iMode = GameMode::Normal;
    bool isStarted = false;
    /// The table takes nobody: its game has started, or the player is joining it just now.
    bool isLocked = false;
    bool isObservable = false;
    bool isSuperChariot = false;
    bool isShowPrisoner = false;
    /// Digits only; empty for no password.
    QString strPW = "";
    QString strNote = "";
};

/// The table that the player has joined, or plays at alone. Its times are in seconds.
struct MySession : SessionData {
    using SessionData::SessionData;

    void Reset() override { *this = MySession(iTableID); }

    PerSeat<int> iPoint{};
    PerSeat<int> iRole{};
    int iCurrentPlayerNum = 0;
    int iCurrentObserverNum = 0;
    int iAutoDecideOffenseTime = 0;
    int iAutoPlayTime = 0;
    int iAutoContinuousEatTime = 0;
    int iThinkingTime = 0;
    int iAutoNextGameTime = 0;
};
