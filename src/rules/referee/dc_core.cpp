#include "rules/referee/dc_core.h"

#include "engine/core/random.h"
#include "foundation/util/time.h"
#include "platform/link/instruction_queues.h"
#include "platform/settings.h"
#include "platform/state/user.h"
#include "rules/ai/computer_player.h"
#include "shell/game_state.h"
#include "shell/items/item_reports.h"
#include "shell/items/items.h"

using enum AppInstruction;

namespace {

constexpr int kSingleBet = 100;

}  // namespace

bool DCCore::IsPlayer(int position) const { return App::g_isBattle || position == 0; }

void DCCore::StartGameSession() {
    UMO::SetInt("SingleBet", kSingleBet);
    SetPointPool(0);
    Write(GAME_SINGLE_STARTPROCESSINSTRUCTION);
    IsStarted = true;
    GameStart();
}

void DCCore::GameStart() {
    EnableItems();
    App::g_Table.isSuperChariot = UMO::GetBool("PreferSuperChariot", true);
    App::g_Table.isShowPrisoner = UMO::GetBool("PreferShowPrisoner", true);
    for (const int seat : kSeats) m_Player[seat].IsFullPlay = IsPlayer(seat);

    Write(GAME_BROADCAST_GAMESTART);
    m_llGameStartStamp = YUtil::CurrentTimeMillis();
    ++Round;
    ChangeTableState(State::InitialBoard);

    const int pool = PointPool() != 0 ? PointPool() : UMO::GetInt("SingleBet", kSingleBet);
    ChangeBet(IsItemOn(DefineApp::kDoublePoints) ? pool * 2 : pool);
    InitBoard();
}

void DCCore::EnableItems() {
    if (App::g_isBattle) return;
    bool isCountUsed = false;
    for (const QString& item : DefineApp::ItemKey) isCountUsed |= App::EnableItem(item).isCountUsed;
    if (isCountUsed) App::HttpUpdateItemRemain(true);
}

// Two people pay for no items, so the flags that the last game against the computer left behind don't count.
bool DCCore::IsItemOn(const QString& item) { return !App::g_isBattle && App::IsItemEnabled(item); }

void DCCore::InitBoard() {
    std::ranges::copy(Piece::GetSet(Piece::StateReverse), m_Board.begin());
    Write(GAME_BROADCAST_PIECEDATA);

    if (App::g_isBattle) return StartPlay(0);
    if (IsItemOn(DefineApp::kCounterattack)) return StartPlay(1);

    ChangeTableState(State::DecideOffense);
    Write(GAME_BROADCAST_DECIDEOFFENSESTART, Random::Range(0, Piece::ColorTotal));
    CheckAIDecideOffense();
    m_GameWaitingState = WaitingState::DecideOffense;
}

void DCCore::CheckAIDecideOffense() {
    for (const int seat : kSeats) {
        if (IsAI(seat) && m_DecideOffenseForce[seat] == Force::None) DecideOffenseForce(seat, RandForce());
    }
}

void DCCore::DecideOffenseForce(int position, Force force) {
    m_DecideOffenseForce[position] = force;
    Write(GAME_BROADCAST_DECIDEOFFENSEREADY, position);

    auto& [force0, force1] = m_DecideOffenseForce;
    if (force0 == Force::None || force1 == Force::None) return;
    // Nobody has seen the computer's pick yet, so it can be changed to spare the player a tie.
    if (force0 == force1) force1 = RandOtherForce(force0);

    const int first = Beats(force1, force0) ? 1 : 0;
    Write(GAME_BROADCAST_DECIDEOFFENSEFINISH, force0, force1, first);
    StartPlay(first);
}

void DCCore::StartPlay(int first) {
    Token = first;
    ChangeTableState(State::Play);
    CheckAIPlay();
}

/// Hands out the turn, and plays on until it is a person's.
void DCCore::CheckAIPlay() {
    // Nobody's turn: the game is over, and there is nobody to hand it to.
    if (Token == kNobody || TableState != State::Play) return;
    // One table on screen acts for both people: it always takes the seat that is to move.
    if (App::g_isBattle) UMO::g_iPosition = Token;
    SendToken();
    if (IsAI(Token)) {
        AIPlay(Token);
        EndTurn();
    } else {
        m_GameWaitingState = WaitingState::Play;
    }
}

void DCCore::SendToken() const { Write(GAME_BROADCAST_TOKEN, Token == kNobody ? -1 : Token); }

void DCCore::AIPlay(int token) {
    // The computer plays no chains; one that it takes over from a person ends there.
    if (std::exchange(m_isContinuousEat[token], false)) return;

    const auto [source, target, action] = DCAI::PlayBest({
        .board = m_Board,
        .side = SideOf(token),
        .chase = m_Chase[token],
        .sameTargetLimit = m_iSameTargetLimit,
        .continuousMoveCounter = m_iContinuousMoveCounter,
        .continuousMoveLimit = m_iContinuousMoveLimit,
    });
    Play(token, action, source, target);
}

void DCCore::EndTurn() {
    if (CheckFinish()) return;
    NextToken();
    CheckAIPlay();
}

void DCCore::ChangeTableState(State state) {
    TableState = state;
    if (IsStarted) Write(GAME_BROADCAST_CHANGETABLESTATE, state);
}

int DCCore::PointPool() { return UMO::GetInt("PointPool"); }

void DCCore::SetPointPool(int pool) { UMO::SetInt("PointPool", pool); }

void DCCore::ChangeBet(int pool) {
    SetPointPool(pool);
    Write(GAME_BROADCAST_CHANGEBET, pool);
}

void DCCore::WriteInstruction(const QString& text) { UMOServer::InstructionPoolGame.append(text); }
