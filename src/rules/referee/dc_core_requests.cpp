/*
 * Turns the table's requests into calls on the referee. ProcessInstructions hands the code to
 * Dispatch, which picks a reader for the text; the reader parses the fields, and requests that do
 * not suit the current state are dropped. What passes goes on to the moves, and then to EndTurn or
 * CheckFinish, so one request can run through the computer's reply or the end of the game before
 * it returns.
 */
#include "rules/game_fields.h"
#include "rules/referee/dc_core.h"

using enum AppInstruction;

void DCCore::ProcessInstructions(int code, const QString& instruction) {
    try {
        Dispatch(static_cast<AppInstruction>(code), instruction);
    } catch (const MalformedInstruction&) {
        // Every request reads all its fields before it acts, so nothing has changed.
    }
}

void DCCore::Dispatch(AppInstruction code, const QString& instruction) {
    switch (code) {
        case GAME_BROADCAST_DECIDEOFFENSEREADY: return InsDecideOffense(instruction);
        case GAME_BROADCAST_PLAY:
        case GAME_BROADCAST_CONTINUOUSEAT:
        case GAME_BROADCAST_REVERSEEAT: return InsPlay(code, instruction);
        case GAME_BROADCAST_RESPONDDRAWGAME: return InsRespondDrawGame(instruction);
        case GAME_SINGLE_REPORTREADY:
            if (const InsFields fields(instruction); fields.Count() == 2) CheckReady(fields.Int(0));
            return;
        default:
            if (const auto position = ParseSeat(instruction)) InsOfSeat(code, *position);
    }
}

void DCCore::InsDecideOffense(const QString& instruction) {
    const GameFields fields(instruction);
    const int position = fields.Seat(0);
    const auto force = static_cast<Force>(fields.Int(1));
    // A pick that came late would fight the duel again, and hand the turn out anew in the middle of a game.
    if (TableState == State::DecideOffense && IsPickable(force)) DecideOffenseForce(position, force);
}

void DCCore::InsPlay(AppInstruction code, const QString& instruction) {
    const GameFields fields(instruction);
    const int position = fields.Seat(0);
    const auto action = static_cast<DCAction>(fields.Int(1));
    const DCPoint source = fields.Square(2);
    const DCPoint target = fields.Square(3);
    // Only the seat that holds the token may act, and only while a person's move is awaited;
    // between games the waiting state is a different one.
    if (m_GameWaitingState != WaitingState::Play || position != Token) return;

    // Chain actions return without EndTurn, so the same seat may go on until QuitEat passes the
    // turn.
    if (code == GAME_BROADCAST_CONTINUOUSEAT) return ContinuousEat(position, action, source, target);
    if (code == GAME_BROADCAST_REVERSEEAT) return ReverseEat(position, action, source, target);
    Play(position, action, source, target);
    EndTurn();
}

void DCCore::InsRespondDrawGame(const QString& instruction) {
    const GameFields fields(instruction);
    if (m_GameWaitingState == WaitingState::Play) RespondDrawGame(fields.Seat(0), fields.Int(1));
}

/// The requests whose whole text is a seat.
void DCCore::InsOfSeat(AppInstruction code, int position) {
    if (TableState != State::Play) return;
    if (code == GAME_SINGLE_PUNISHEDAUTOPLAY) return PunishNoPlay(position);
    if (code == GAME_SINGLE_AUTOPLAY) {
        // In a chain AIPlay makes no move and only ends the chain, so EndTurn then just passes the
        // turn.
        AIPlay(position);
        return EndTurn();
    }

    if (m_GameWaitingState != WaitingState::Play) return;
    switch (code) {
        case GAME_BROADCAST_QUITEAT: return QuitEat(position);
        case GAME_BROADCAST_REQUESTTHINKINGTIME: return RequestThinkingTime(position);
        case GAME_BROADCAST_REQUESTDRAWGAME: return RequestDrawGame(position);
        case GAME_BROADCAST_REQUESTLOSE: return RequestLose(position);
        default: return;
    }
}

void DCCore::QuitEat(int position) {
    // The flag is cleared as it is read, so a second request finds it false and cannot pass the
    // turn twice. The token is compared first, which leaves the flag alone for the wrong seat.
    if (position == Token && std::exchange(m_isContinuousEat[position], false)) EndTurn();
}

void DCCore::RequestThinkingTime(int position) {
    int& left = m_iThinkingTimeCounter[position];
    // The answer carries what remains after this use: with 3 left it reports 2. At 0 nothing is
    // sent.
    if (left > 0) Write(GAME_BROADCAST_REQUESTTHINKINGTIME, position, --left);
}

void DCCore::RequestDrawGame(int position) {
    Write(GAME_BROADCAST_REQUESTDRAWGAME, position);
    // Set before the answer, because the answer ends the game at once and the record reads this
    // flag. A request by seat 0 marks seat 1 as agreeing, and one mark is enough for
    // CheckDrawGame.
    m_isRequestDrawGame = true;
    AutoRespondDrawGame(OtherSeat(position));
}

/// On the device the other side always agrees, even when it is a person.
void DCCore::AutoRespondDrawGame(int position) { RespondDrawGame(position, 1); }

void DCCore::RespondDrawGame(int position, int answer) {
    Write(GAME_BROADCAST_RESPONDDRAWGAME, position, answer);
    if (answer == 0) return;
    m_Player[position].IsDrawGame = true;
    CheckFinish();
}

void DCCore::RequestLose(int position) {
    // Tells a resignation from a loss by penalty in the record, so it must be set before
    // CheckFinish. Either seat may resign, whoever holds the token.
    m_isRequestLose = true;
    Lose(position);
    CheckFinish();
}

void DCCore::PunishNoPlay(int position) {
    // Counts over the whole game, not in a row. On the first and second time the computer moves
    // for the seat; the third loses the game, which EndTurn then settles through CheckFinish.
    const int count = ++m_iNoPlayCounter[position];
    Write(GAME_BROADCAST_COUNTNOPLAYPUNISH, position, count);
    if (count < m_iMaxAllowNoPlay) {
        AIPlay(position);
    } else {
        m_Player[position].IsLose = true;
    }
    EndTurn();
}

void DCCore::CheckReady(int playerReady) {
    const bool isNextGame = playerReady == 0;
    if (isNextGame && TableState != State::Score) {
        // A game that is given up unfinished must not leave its colours, prisoners and stake to the next.
        CleanTable();
        SetPointPool(0);
    }
    // Must come before GameStart, which sets the waiting state of the new game; clearing it
    // afterwards would make the referee ignore the first pick or move.
    m_GameWaitingState = WaitingState::None;
    if (!isNextGame) return;
    Write(GAME_BROADCAST_RESTART);
    GameStart();
}
