/*
 * Plays the table scene through taps and reads back what it draws, so that whole games can be
 * checked against the state in the core. The Open methods fill the App and UMO globals before they
 * load the scene. PlayGame then alternates AwaitTurn and PlayTurn until the round number changes,
 * and NextGame leaves the score. Each turn first compares screen and core, then chooses a move and
 * taps it. Waits that run out throw, while mismatches are test failures that PlayGame picks up
 * after the turn.
 */
#include "support/table_rig.h"

#include <QRegularExpression>

#include "engine/core/random.h"
#include "platform/link/instruction_queues.h"
#include "platform/player/single_player.h"
#include "rules/ai/computer_player.h"
#include "shell/game_state.h"

namespace {

// Gives the sprite key a piece should show: nothing for an empty square, and the back for a
// face-down piece, whatever it is. Character indexes the list, so the names must stay in the
// enum's order; a red piece with Character 2 gives "piece/red_horse".
QString ArtOf(const std::optional<Piece>& piece) {
    static const QStringList kCharacters{"soldier", "cannon", "horse", "chariot", "elephant", "guard", "general"};
    if (!piece) return "";
    if (!piece->IsFaceUp()) return "piece/back";
    return QString("piece/%1_%2").arg(piece->Color == Piece::ColorRed ? "red" : "black", kCharacters[piece->Character]);
}

QList<Picture*> VisiblePieces(Node* parent) {
    QList<Picture*> pictures;
    for (const PieceImage* piece : parent->GetAllInChildren<PieceImage>()) {
        if (auto* picture = Rig::Field<Picture*>(piece, "m_Image"); picture->isVisible()) pictures += picture;
    }
    return pictures;
}

DCPoint SquareUnder(const Node* node) {
    for (const DCPoint square : kSquares) {
        // The tolerance is the sum of both offsets: 0.4 across and 0.5 down still counts as on the
        // square. A picture halfway between two squares matches none and ends in the throw.
        if ((node->ScreenRect().center() - TableRig::ScreenPoint(square)).manhattanLength() < 1) return square;
    }
    throw std::runtime_error("Something on the board stands on no square");
}

// The first match in the order of kSquares, or nullopt when no visible hint has that state.
std::optional<DCPoint> FindHint(BoardInfo wanted) {
    const Hints hints = TableRig::ShownHints();
    const auto found = std::ranges::find(kSquares, wanted, [&](DCPoint square) { return hints[square]; });
    return found == kSquares.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void TableRig::OpenSingle(GameMode mode, Rival rival) {
    if (!Scene()) Boot();
    if (UMO::g_strAccount.isEmpty()) UMO::g_strAccount = "Guest";
    UMO::g_iPoint = UMO::GetSinglePoint(0, 0, true);
    App::g_Table.Reset();
    App::g_Table.iMode = mode;
    App::g_isObserver = false;
    App::g_isBattle = rival == Rival::Person;
    GoToGame(true);
}

void TableRig::OpenOnline(int position, GameMode mode) {
    constexpr int kThirdID = 3003;
    Server().Players = {{"Bob", kRivalID, 8000, 4, 9}, {"Carol", kThirdID, 600, 7, 2}};
    ConnectToServer();
    App::g_isBattle = false;
    App::g_isObserver = position == kObserver;
    UMO::g_iPosition = position;

    MySession& table = App::g_Table = MySession(7);
    // With position 1 the ids go from {2002, 2002} to {2002, kUserID}. An observer's position is
    // 2, past the end of this list, so it must not be used as an index.
    table.iAID = {kRivalID, App::g_isObserver ? kThirdID : kRivalID};
    if (!App::g_isObserver) table.iAID[position] = kUserID;
    for (const int seat : kSeats) {
        // Looked up by account id, so iAID has to be complete before this loop.
        table.iRole[seat] = UMOServer::Player[table.iAID[seat]].iRole;
        table.iPoint[seat] = UMOServer::Player[table.iAID[seat]].iPoint;
    }
    table.iTableHolder = table.iAID[0];
    table.iCurrentPlayerNum = kSeatCount;
    table.iMode = mode;
    table.iBet = 500;
    table.isShowPrisoner = true;
    table.iAutoPlayTime = 20;
    table.iAutoDecideOffenseTime = 10;
    table.iAutoContinuousEatTime = 8;
    table.iThinkingTime = 30;
    table.iAutoNextGameTime = 10;
    GoToGame(false);
    Deliver(AppInstruction::GAME_SINGLE_STARTPROCESSINSTRUCTION);
}

void TableRig::Settle() {
    // An instruction still on its way leaves both pools empty, and without these frames the wait
    // below could end before it arrives.
    Frames(2);
    const bool isSettled = Until([] {
        return UMOServer::InstructionPoolGame.isEmpty() && UMOServer::InstructionPoolGameInstant.isEmpty() &&
               !(Table() && Table()->IsGameInstructionPaused);
    });
    if (!isSettled) throw std::runtime_error("The table's queue is stuck");
    // The table's answer, if any, reaches the server.
    Frames(2);
}

QPointF TableRig::ScreenPoint(DCPoint square) {
    // Columns are 118 apart and rows 112: row 1, column 2 lies at (-176, 57) on the board. Taps
    // and SquareUnder share this formula, so what is seen and what is tapped agree.
    return View<Node>("m_BoardRT")->LocalToScreen(QPointF(-412 + 118 * square.col, 169 - 112 * square.row));
}

QStringList TableRig::ShownBoard() {
    QStringList board(kSquareCount, "");
    // Two pieces on one square give an art key that matches nothing.
    for (const Picture* piece : VisiblePieces(View<Node>("m_BoardRT"))) {
        board[SquareUnder(piece).Index()] += piece->GetSprite().Key();
    }
    return board;
}

QStringList TableRig::ShownPrison(int seat) {
    QStringList prison;
    for (const Picture* piece : VisiblePieces(View<Node>("m_PrisonRT", seat))) prison += piece->GetSprite().Key();
    return prison;
}

Hints TableRig::ShownHints() {
    Hints hints;
    for (const BoardState* hint : Component::FindAll<BoardState>()) {
        // A hidden hint may still hold a state, so only visible ones count; other squares keep the
        // default of Hints.
        if (auto* picture = Field<Picture*>(hint, "m_StateImage"); picture->isVisible()) {
            hints[SquareUnder(picture)] = hint->State();
        }
    }
    return hints;
}

int TableRig::ShownNumber(const Label* label) {
    // Everything but digits is dropped, so "+1,250" reads as 1250, a minus sign is lost, and a
    // text without digits gives 0.
    return QString(label->Text()).remove(QRegularExpression("\\D")).toInt();
}

double TableRig::ShownLife(int seat) { return Field<Picture*>(View<Life>("m_Life", seat), "m_Life")->FillAmount(); }

// Waits for a turn in the current round; a changed round number means that the game has ended. A
// duel is played here by a random pick, after which the method calls itself, since either another
// duel or the first real turn may follow.
bool TableRig::AwaitTurn() {
    const int round = App::g_Table.iRound;
    const auto isOver = [round] { return App::g_Table.iRound != round; };
    // A turn that a finishing game hands out for a moment is not one to play.
    const auto isMine = [] { return Table()->IsMyTurn() && UMOServer::InstructionPoolGame.isEmpty(); };
    if (!Until([&] { return isMine() || isOver(); })) throw std::runtime_error("The turn never came");
    if (isOver()) return false;
    if (Table()->State() != GameState::DecideOffense) return true;

    Step(0.3);
    Tap(Field<QList<YButton*>>(Field<QObject*>(Table(), "m_DecideOffense"), "m_Button").at(Random::Range(0, 3)));
    // A pick that was accepted ends the turn at once, so a turn that is still ours means the tap
    // had no effect.
    if (Table()->IsMyTurn()) throw std::runtime_error("The duel took no pick");
    return AwaitTurn();
}

// A failed ASSERT leaves only this method. PlayTurn still makes its move, and PlayGame stops
// afterwards through HasFailure.
void TableRig::ExpectRefereesGame() {
    const DCCore& core = *Table()->Core();
    QStringList board;
    for (const auto& piece : core.GetBoard()) board += ArtOf(piece);
    ASSERT_EQ(ShownBoard(), board);

    for (const int position : kSeats) {
        QStringList prison;
        for (const Piece& piece : core.GetPlayer(position).Hand) {
            // When prisoners are hidden each one is expected as a back, so their number is still
            // checked.
            prison += App::g_Table.isShowPrisoner ? ArtOf(piece) : "piece/back";
        }
        ASSERT_EQ(ShownPrison(position), prison);
        const double life = core.GetPlayer(position).Life / 100.0;
        // A Life of 85 expects a fill of 0.85. The bar gets up to 0.3 s to reach it, as it may
        // still be moving.
        ASSERT_TRUE(Until([&] { return std::abs(ShownLife(position) - life) < 0.001; }, 0.3));
    }
}

void TableRig::PlayTurn() {
    ExpectRefereesGame();
    // A usable quit button means a chain is under way, and that is handled before any new move is
    // considered.
    if (View<YButton>("m_QuitEatBtn")->Interactable()) return ContinueChain();
    if (App::g_Table.iMode == GameMode::ReverseContinuousEat && TryAttackFaceDown()) return;

    const auto [source, target, action] = DCAI::PlayBest(
        {.board = Table()->Core()->GetBoard(), .side = MySide(), .sameTargetLimit = 10, .continuousMoveLimit = 50});
    if (action == DCAction::Open) return TapSquare(source);
    // Lose is tested first, so its squares are never tapped. It and a move that the hints refuse
    // both fall back on PlayAnyMove.
    if (action == DCAction::Lose || !TryMove(source, target)) PlayAnyMove();
}

void TableRig::ContinueChain() {
    // One time in four the chain is given up, so that both ways of ending it get played.
    if (Random::Range(0, 4) == 0) return Tap(View<YButton>("m_QuitEatBtn"));
    ++ChainSteps;
    // With no capture on offer, value() throws instead of tapping a random square.
    TapSquare(FindHint(BoardInfo::CanEat).value());
}

/// Leaves nothing selected when the hints forbid the move.
bool TableRig::TryMove(DCPoint source, DCPoint target) {
    // The hints belong to the selected piece, so it is tapped before they are read. A second tap
    // on it takes the selection back.
    TapSquare(source);
    const BoardInfo hint = ShownHints()[target];
    const bool isAllowed = hint == BoardInfo::CanMove || hint == BoardInfo::CanEat;
    TapSquare(isAllowed ? target : source);
    return isAllowed;
}

// Tries one random square and one neighbour of it, so false is a common result and PlayTurn then
// asks the AI. The target is known to be on the board before its piece is read.
bool TableRig::TryAttackFaceDown() {
    const Board& board = Table()->Core()->GetBoard();
    const DCPoint source = kSquares[Random::Range(0, kSquareCount)];
    const DCPoint target = source + DCPoint{0, 1};
    if (!board[source] || !MySide().IsOwn(*board[source]) || !target.IsOnBoard()) return false;
    return board[target] && !board[target]->IsFaceUp() && TryMove(source, target);
}

void TableRig::PlayAnyMove() {
    const Board& board = Table()->Core()->GetBoard();
    for (const DCPoint square : kSquares) {
        if (!board[square] || MySide().IsEnemy(*board[square])) continue;
        TapSquare(square);
        // One tap is enough to open a piece, so the turn may be over before there are hints to
        // look for.
        if (!Table()->IsMyTurn()) return;
        const auto capture = FindHint(BoardInfo::CanEat);
        // A capture is preferred to a plain move. With neither, the piece itself is tapped again,
        // which deselects it before the next one is tried.
        TapSquare(capture.value_or(FindHint(BoardInfo::CanMove).value_or(square)));
        if (!Table()->IsMyTurn()) return;
    }
    // Nothing can move, and it may be too early to resign. Auto-play does so at any time.
    Tap(View<YButton>("m_AutoBtn"));
    Step(1.1);
    emit View<YButton>("m_AutoBtn")->OnClick();  // By now the result may cover the button.
}

bool TableRig::PlayGame() {
    constexpr int kMostTurns = 2000;
    const int round = App::g_Table.iRound;
    for (int turn = 0; App::g_Table.iRound == round && AwaitTurn(); ++turn) {
        PlayTurn();
        // The limit stops a game that never ends: turn counts from 0, so the throw comes after
        // turn 2001.
        if (HasFailure() || turn == kMostTurns) throw std::runtime_error("The game went wrong");
    }
    // The second wait starts only once Score has been seen, or the Game state of normal play would
    // satisfy it at once. It accepts Game because a draw leaves the score without a tap.
    const bool isScored = Until([] { return Table()->State() == GameState::Score; }) && Until([] {
                              return Table()->State() == GameState::Game || !Table()->IsGameInstructionPaused;
                          });
    if (!isScored) throw std::runtime_error("The score never came");
    return Table()->State() == GameState::Score;
}

void TableRig::NextGame() {
    if (Table()->State() != GameState::Score) return;
    Tap(NextButton());
    if (!Until([] { return Table()->State() == GameState::Game; }, 1)) throw std::runtime_error("No next game");
}

Side TableRig::MySide() { return {Table()->Core()->GetPlayer(UMO::g_iPosition).Color, App::g_Table.isSuperChariot}; }

YButton* TableRig::NextButton() { return Field<YButton*>(Field<QObject*>(Table(), "m_GameResult"), "m_Next"); }
