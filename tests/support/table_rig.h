#pragma once

#include "game/app_game_manager.h"
#include "support/game_rig.h"

/// The table, seen and played as a person would: by looking at the screen and tapping it.
///
///     OpenSingle(GameMode::Normal);
///     PlayGame();
///     NextGame();
class TableRig : public GameRig {
public:
    static constexpr int kRivalID = 2002;
    static constexpr int kObserver = 2;

    enum class Rival { Computer, Person };
    void OpenSingle(GameMode mode, Rival rival = Rival::Computer);
    /// Joins "Bob" at a table of `Server()`, or with `kObserver` watches him play "Carol". The table is ready for
    /// instructions. Its times are 20 s a turn, 10 s for the duel, 8 s in a chain and 30 s of thinking time.
    void OpenOnline(int position, GameMode mode = GameMode::Normal);

    static AppGameManager* Table() { return qobject_cast<AppGameManager*>(Scene()); }
    /// One of the table's views, or one of a pair.
    template <class T>
    static T* View(const char* name) {
        return Field<T*>(Table(), name);
    }
    template <class T>
    static T* View(const char* name, int index) {
        return Field<QList<T*>>(Table(), name).at(index);
    }

    /// Has the server send an instruction, and waits until the table has finished with it.
    void Deliver(InstructionCode auto code, const auto&... fields) {
        Server().Send(code, fields...);
        Settle();
    }
    void Settle();

    static QPointF ScreenPoint(DCPoint square);
    void TapSquare(DCPoint square) { TapAt(ScreenPoint(square)); }
    /// The art that each square shows, such as "piece/red_horse", row by row; empty where there is none.
    static QStringList ShownBoard();
    static QString ShownAt(DCPoint square) { return ShownBoard()[square.Index()]; }
    static QStringList ShownPrison(int seat);
    static Hints ShownHints();
    /// The number that a label shows in sprite digits.
    static int ShownNumber(const Label* label);
    static double ShownLife(int seat);

    /// Gets through the shuffle and the duel, up to the player's turn. False when the game has ended instead.
    bool AwaitTurn();
    /// Makes one good move by taps, after checking that the screen shows the referee's game.
    void PlayTurn();
    /// Plays until the score board waits, or a drawn game has been cleared away. True when the game was decided.
    bool PlayGame();
    /// Leaves the score board, if it is up.
    void NextGame();

    /// Captures that were made as the second or a later step of a chain.
    int ChainSteps = 0;

private:
    void ExpectRefereesGame();
    void ContinueChain();
    bool TryMove(DCPoint source, DCPoint target);
    bool TryAttackFaceDown();
    void PlayAnyMove();
    static Side MySide();
    static YButton* NextButton();
};
