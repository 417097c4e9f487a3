/*
 * Puts the pieces, the prisons and the last-move markers on the board. There are two ways in:
 * CurrentGameState restores a game from a snapshot, and PieceData shuffles and deals a fresh one.
 * Both empty the board with ClearPieces and then fill it through PlacePiece, which writes a
 * square's piece and its image together so that the two arrays agree.
 */
#include "engine/core/completion.h"
#include "foundation/util/random.h"
#include "foundation/widgets/extensions_skeleton.h"
#include "game/app_game_manager.h"
#include "game/board_layout.h"
#include "game/snapshot.h"
#include "shell/game_state.h"

namespace {
// Piece i of the deal appears at i times this, so the sixth one (i = 5) shows at 0.1.
constexpr double kDealInterval = 0.02;
}  // namespace

void AppGameManager::CurrentGameState(const GameFields& fields) {
    const Snapshot snapshot(fields);
    m_WaitOther->SetActive(false);
    App::g_Table.iBet = snapshot.bet;
    App::g_Table.TableState = snapshot.tableState;
    UpdateBet();
    ShowArrow(snapshot.token);

    // PlacePiece overwrites a square's image pointer without destroying the old image, so the old
    // ones have to go first.
    ClearPieces();
    for (const DCPoint square : kSquares) {
        if (!snapshot.board[square]) continue;
        PlacePiece(square, *snapshot.board[square]);
        m_PieceImage[square]->SetVisible(true);
    }
    m_iColor = snapshot.color;
    ShowOffenseColor();
    for (const int position : kSeats) {
        FillPrison(position, snapshot.prisoners[position]);
        // Has to come after ShowOffenseColor, which hides the markers and sets their Point to
        // null.
        if (const auto square = snapshot.lastMove[position]) MarkLastMove(position, *square);
    }

    m_iToContinuousMoveLimit = snapshot.toContinuousMoveLimit;
    m_iToSameTargetLimit = snapshot.toSameTargetLimit;
    UpdateForbiddenInfo();
}

void AppGameManager::FillPrison(int position, const std::vector<Piece>& prisoners) {
    int& life = m_Player[OtherSeat(position)].Life;
    // Life is counted afresh from the maximum, not lowered from its last value. Prisoners scoring
    // 5 and 10 leave the other side at MaxLife - 15.
    life = DCPlayer::MaxLife;
    for (const Piece& piece : prisoners) {
        PieceImage* image = MakePieceImage(m_BoardRT, {}, piece.ImageID());
        image->SetVisible(true);
        m_Prisoner[position].push_back({piece, image});
        // Reads the newest entry of m_Prisoner, so the push comes first.
        AddToPrison(position);
        life -= piece.GetScore(App::g_Table.isSuperChariot);
    }
    UpdateLife(OtherSeat(position), 0);
}

Task<> AppGameManager::PieceData() {
    const auto hold = HoldInstructions();
    m_WaitOther->SetActive(false);
    ClearPieces();
    m_Shuffle->SetActive(true);
    co_await NextSignal(ExtensionsSkeleton::PlayAnimation(m_Shuffle, "Shuffle"), &TrackEntry::Complete);
    m_Shuffle->SetActive(false);
    co_await InitBoard();
}

/// The table never learns the shuffled order: each piece stays unknown until it is opened.
Task<> AppGameManager::InitBoard() {
    auto order = kSquares;
    // This shuffles the order of appearance, not the pieces: every square gets its unknown piece
    // before the deal starts.
    YUtil::Shuffle(order);
    for (const DCPoint square : kSquares) PlacePiece(square, Piece());

    const Tween deal = Tween::Sequence(this);
    for (int i = 0; i < kSquareCount; ++i) {
        deal.InsertCallback(i * kDealInterval, [image = m_PieceImage[order[i]]] { image->SetVisible(true); });
    }
    co_await deal;
}

PieceImage* AppGameManager::MakePieceImage(Node* parent, DCPoint square, int imageID) {
    auto* image = Instantiate(goPieceImage, parent)->GetComponent<PieceImage>();
    image->SetPiece(imageID);
    image->SetPosition(BoardLayout::Centre(square));
    return image;
}

void AppGameManager::PlacePiece(DCPoint square, const Piece& piece) {
    m_Piece[square] = piece;
    m_PieceImage[square] = MakePieceImage(m_BoardRT, square, piece.ImageID());
}

/// Stands the position's newest prisoner in its prison.
void AppGameManager::AddToPrison(int position) {
    const int seat = App::PosToSeat(position);
    const int index = static_cast<int>(m_Prisoner[position].size()) - 1;
    PieceImage* image = m_Prisoner[position].back().image;
    image->SetPrisoner(m_PrisonRT[seat], BoardLayout::PrisonPlace(seat, index));
    // The picture alone turns its back; m_Prisoner keeps the real piece.
    if (!App::g_Table.isShowPrisoner) image->SetPiece(PieceImage::kBack);
}

void AppGameManager::MarkLastMove(int position, DCPoint square) {
    LastPiece* marker = m_LastPiece[position];
    marker->SetPosition(BoardLayout::Cell(square));
    marker->Point = square;
    marker->SetVisible(true);
}

void AppGameManager::ClearPieces() {
    ClearSelection();
    m_Piece = {};
    for (PieceImage*& image : m_PieceImage) {
        // The slot becomes null before the image is destroyed, so no stale pointer stays behind.
        // Empty squares already hold null.
        if (image) Destroy(std::exchange(image, nullptr)->View());
    }
    for (auto& prison : m_Prisoner) {
        for (const Prisoner& prisoner : std::exchange(prison, {})) Destroy(prisoner.image->View());
    }
}
