#pragma once

#include "platform/link/instruction_writer.h"
#include "rules/ai/same_target.h"
#include "rules/app_instruction.h"
#include "rules/duel.h"
#include "rules/game_table.h"
#include "rules/player.h"
#include "rules/referee/score.h"

/// The game server of a game on this device. It owns the hidden board, takes the table's requests and answers into
/// `UMOServer::InstructionPoolGame` with the texts that a real server would send. The computer's turns are played
/// within the request that hands them over.
///
/// Seat 0 holds the device; seat 1 is the computer, or the second person. The referee trusts the table: it checks
/// that squares are occupied or empty as an action needs and that a capture takes another piece than its own, and
/// leaves distance, ownership and rank to the hints.
class DCCore : public ChessGameTable {
public:
    DCCore() { ID = 1; }

    bool IsAI(int position) const override { return !IsPlayer(position); }
    bool IsPlayer(int position) const override;

    /// Starts the first game.
    void StartGameSession();
    /// One request of the table. One that is unknown, malformed or out of place is ignored without a word.
    void ProcessInstructions(int code, const QString& instruction);

    const Board& GetBoard() const { return m_Board; }
    const DCPlayer& GetPlayer(int position) const { return m_Player[position]; }

protected:
    Board m_Board;

private:
    enum class WaitingState { None, DecideOffense, Play, Restart };

    static constexpr int m_iSameTargetLimit = 10;
    static constexpr int m_iContinuousMoveLimit = 50;
    static constexpr int m_iThinkingTimeLimit = 3;
    static constexpr int m_iMaxAllowNoPlay = 3;

    // dc_core.cpp: the start of a game, the duel and the passing of the turn
    void GameStart();
    static void EnableItems();
    static bool IsItemOn(const QString& item);
    void InitBoard();
    void CheckAIDecideOffense();
    void DecideOffenseForce(int position, Force force);
    void StartPlay(int first);
    void CheckAIPlay();
    void SendToken() const;
    void AIPlay(int token);
    void EndTurn();
    void ChangeTableState(State state);
    static int PointPool();
    static void SetPointPool(int pool);
    static void ChangeBet(int pool);
    static void WriteInstruction(const QString& text);
    static void Write(AppInstruction code, const auto&... fields) {
        WriteInstruction(UMOServer::Compose(code, fields...));
    }

    // dc_core_requests.cpp
    void Dispatch(AppInstruction code, const QString& instruction);
    void InsPlay(AppInstruction code, const QString& instruction);
    void InsDecideOffense(const QString& instruction);
    void InsRespondDrawGame(const QString& instruction);
    void InsOfSeat(AppInstruction code, int position);
    void QuitEat(int position);
    void RequestThinkingTime(int position);
    void RequestDrawGame(int position);
    void AutoRespondDrawGame(int position);
    void RespondDrawGame(int position, int answer);
    void RequestLose(int position);
    void PunishNoPlay(int position);
    void CheckReady(int playerReady);

    // dc_core_moves.cpp
    void Play(int position, DCAction action, DCPoint source, DCPoint target);
    void Open(int position, DCPoint source, DCPoint target);
    void Move(int position, DCPoint source, DCPoint target);
    void Eat(int position, DCPoint source, DCPoint target);
    void Lose(int position);
    void DecideColor(int position, int color);
    void ContinuousEat(int position, DCAction action, DCPoint source, DCPoint target);
    void ReverseEat(int position, DCAction action, DCPoint source, DCPoint target);
    bool CheckReverseEat(int position, DCPoint source, DCPoint target) const;
    bool IsCapture(DCPoint source, DCPoint target) const;
    void WriteAction(AppInstruction code, int position, DCAction action, DCPoint source, DCPoint target,
                     const auto&... more);
    Side SideOf(int position) const;
    int ToContinuousMoveLimit() const { return m_iContinuousMoveLimit - m_iContinuousMoveCounter; }
    int ToSameTargetLimit() const;

    // dc_core_finish.cpp
    /// If the game is over, announces and records the result, cleans the table and returns true.
    bool CheckFinish();
    std::optional<int> CheckLose() const;
    std::optional<int> CheckNoPieceLeft() const;
    bool CheckContinuousMoveLimit() const { return ToContinuousMoveLimit() <= 0; }
    bool CheckSameTargetLimit() const { return ToSameTargetLimit() <= 0; }
    bool CheckDrawGame() const;
    void Finish(bool isDrawGame, bool isAnnihilation);
    PerSeat<ScoreRow> GetScore(bool isDrawGame) const;
    void CleanTable();

    WaitingState m_GameWaitingState = WaitingState::None;
    qint64 m_llGameStartStamp = 0;
    PerSeat<DCPlayer> m_Player;
    PerSeat<Force> m_DecideOffenseForce{};
    PerSeat<Chase> m_Chase;
    /// Plain moves by either side since the last open or capture.
    int m_iContinuousMoveCounter = 0;
    /// Requests left. There are none in a session's first game.
    PerSeat<int> m_iThinkingTimeCounter{};
    /// Turns that ran out.
    PerSeat<int> m_iNoPlayCounter{};
    /// The seat is inside a capture chain.
    PerSeat<bool> m_isContinuousEat{};
    /// A set of SpecialRuleBit.
    int m_iSpecialRule = 0;
    bool m_isRequestDrawGame = false;
    bool m_isRequestLose = false;
    /// Of the last decided game: a draw announces it again.
    int m_iWinner = 0;
};
