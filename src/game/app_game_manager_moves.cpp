/*
 * Carries out on the local board what the server reports as played. Play reads the instruction,
 * updates the move limits and compares the action with the board; a contradiction ends the game,
 * otherwise PlayAction animates it while holding the queue. The piece table m_Piece and the images
 * in m_PieceImage describe the same board and have to change together. Captures also feed the
 * prisoners and the rival's life, and the chase record kept here later shapes the hints of
 * SelectPiece.
 */
#include "engine/tween/tweens.h"
#include "game/app_game_manager.h"
#include "game/board_layout.h"
#include "platform/web/reports.h"
#include "shell/app_sound.h"
#include "shell/game_state.h"

namespace {

constexpr double kLifeTime = 0.2;
constexpr int kBrokenBoard = 1;

Piece ReadRevealedPiece(const GameFields& fields, int index) {
    const Piece piece = fields.PieceAt(index);
    if (piece.Color == Piece::ColorTotal) throw MalformedInstruction("an opened piece without a face");
    return piece;
}

Task<> ShowRuleBanner(Node* banner, double stay) {
    banner->SetActive(true);
    // The last showing faded the banner to 0, so without this it would stay invisible the second
    // time.
    banner->setOpacity(1);
    co_await Tween::Sequence(banner)
        .Append(Tweens::Scale(banner, 1, 0.5).From(0).SetEase(Ease::OutBack))
        .AppendInterval(stay)
        .Append(Tweens::Fade(banner, 0, 0.2).SetEase(Ease::Linear));
    banner->SetActive(false);
}

}  // namespace

void AppGameManager::Play(const GameFields& fields) {
    const int position = fields.Seat(0);
    const auto action = static_cast<DCAction>(fields.Int(1));
    const DCPoint source = DCPoint::Parse(fields.Text(2));
    const DCPoint target = DCPoint::Parse(fields.Text(3));
    // Read before any member is written, so an opened piece without a face throws while the game
    // state is still untouched.
    const Piece revealed = action == DCAction::Open ? ReadRevealedPiece(fields, 6) : Piece();
    m_iToSameTargetLimit = fields.Int(5);
    m_iToContinuousMoveLimit = fields.Int(4);
    m_isThinkingTime[position] = false;
    UpdateForbiddenInfo();

    // The number comes from the instruction and can be anything. This check has to precede
    // AbandonBrokenBoard, which uses the action as an index into three names.
    if (action < DCAction::Open || action > DCAction::Eat) return;
    if (const auto misfit = FindMisfit(action, source, target)) return AbandonBrokenBoard(action, *misfit);
    // Not awaited: Play returns while the animation runs, and the hold taken in PlayAction keeps
    // the next instruction back.
    PlayAction(position, action, source, target, revealed);
}

/// The square, if any, on which this board contradicts what the server says has happened.
std::optional<DCPoint> AppGameManager::FindMisfit(DCAction action, DCPoint source, DCPoint target) const {
    // The bounds are tested first because only a square on the board may index m_Piece.
    if (!source.IsOnBoard() || !m_Piece[source]) return source;
    if (action == DCAction::Open) return {};
    if (!target.IsOnBoard() || target == source) return target;
    // A capture needs a piece on the target and a move needs it empty. A move onto an occupied
    // square compares true with false and is reported; a capture there compares true with true and
    // passes.
    if (m_Piece[target].has_value() != (action == DCAction::Eat)) return target;
    return {};
}

/// The hold stays set, since nothing that follows would make sense on this board.
void AppGameManager::AbandonBrokenBoard(DCAction action, DCPoint square) {
    static const QStringList kActionNames{"DCA_OPEN", "DCA_MOVE", "DCA_EAT"};
    IsGameInstructionPaused = true;
    App::g_iGameFatalError = kBrokenBoard;
    UMO::HttpErrorLog(kBrokenBoard, Format(u"{0} nullptr at ({1},{2}). Mode[{3}] Round[{4}]",
                                           {kActionNames[static_cast<int>(action)], square.row, square.col,
                                            static_cast<int>(App::g_Table.iMode), App::g_Table.iRound}));
    ExitGame(false);
}

Task<> AppGameManager::PlayAction(int position, DCAction action, DCPoint source, DCPoint target, Piece revealed) {
    const auto hold = HoldInstructions();
    if (action == DCAction::Open) {
        co_await OpenPiece(source, revealed);
    } else if (action == DCAction::Move) {
        m_Sound->PlayMovePiece();
        co_await SlidePiece(position, source, target);
    } else {
        co_await EatPiece(position, source, target);
    }
    // An opened piece stays on its source square; a moved or capturing one now stands on the
    // target.
    const DCPoint square = action == DCAction::Open ? source : target;
    MarkLastMove(position, square);

    // With two people on one device the referee has handed the own seat to the next player already.
    if (position != UMO::g_iPosition && !App::g_isBattle) co_return;
    // Only plain moves extend the chase record. Opening or capturing starts it afresh with the
    // piece that now stands on the square, which is there because the action has just been
    // applied.
    if (action == DCAction::Move) {
        m_Chase[position].RecordMove(m_Piece, {m_iColor[position], App::g_Table.isSuperChariot}, square);
    } else {
        m_Chase[position].Restart(*m_Piece[square]);
    }
}

Task<> AppGameManager::OpenPiece(DCPoint square, Piece revealed) {
    m_Sound->PlayOpenPiece();
    m_Piece[square] = revealed;
    co_await m_PieceImage[square]->Open(revealed.ImageID());
}

Task<> AppGameManager::SlidePiece(int position, DCPoint source, DCPoint target) {
    m_Piece = Moved(m_Piece, source, target);
    // Empties the source slot and overwrites the target slot. On a capture the old target image
    // must therefore have been stored already, which EatPiece does before calling this.
    PieceImage* image = m_PieceImage[target] = std::exchange(m_PieceImage[source], nullptr);
    // Drawn last, the piece passes over the others while it slides.
    image->SetAsLastSibling();
    m_LastPiece[position]->SetVisible(false);
    co_await image->MoveTo(BoardLayout::Centre(target));
}

Task<> AppGameManager::EatPiece(int position, DCPoint source, DCPoint target) {
    // A copy, since SlidePiece replaces the piece on the target before the score is taken.
    const Piece prey = *m_Piece[target];
    m_Prisoner[position].push_back({prey, m_PieceImage[target]});
    m_Sound->PlayEatPiece();
    co_await SlidePiece(position, source, target);

    AddToPrison(position);
    const int rival = OtherSeat(position);
    m_Player[rival].Life -= prey.GetScore(App::g_Table.isSuperChariot);
    UpdateLife(rival, kLifeTime);
    // The rival's last-move marker may lie under the captured piece; it would otherwise go on
    // pointing at a piece that is gone.
    if (LastPiece* marker = m_LastPiece[rival]; marker->Point == target) {
        marker->Point = DCPoint::Null;
        marker->SetVisible(false);
    }
}

Task<> AppGameManager::SpecialRule(GameFields fields) {
    const int rule = fields.Int(0);
    const auto hold = HoldInstructions();
    // With 0.5 s to grow and 0.2 s to fade, the first banner holds the queue for about 2.2 s and
    // the second for about 3.2 s. Other rule numbers show nothing.
    if (rule == 1) co_await ShowRuleBanner(m_SpecialRule1, 1.5);
    if (rule == 2) co_await ShowRuleBanner(m_SpecialRule2, 2.5);
}
