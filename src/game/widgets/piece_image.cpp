/*
 * Shows one piece's picture and animates it: a linear slide, and a turn-over in which a skeleton
 * animation stands in for the still picture until that animation's own event says the face is due.
 */
#include "game/widgets/piece_image.h"

#include "engine/assets/qml_types.h"
#include "engine/core/completion.h"
#include "engine/tween/tweens.h"
#include "foundation/widgets/extensions_skeleton.h"

REGISTER_QML_TYPE(PieceImage);

namespace {
constexpr QSizeF kPrisonerSize{45, 44};
constexpr double kMoveTime = 0.2;
}  // namespace

void PieceImage::SetPiece(int id) { m_Image->SetSprite(id < 0 ? m_SelectedSprite : m_PieceSprite.at(id)); }

void PieceImage::SetPrisoner(Node* prison, QPointF position) {
    View()->SetParent(prison);
    View()->setSize(kPrisonerSize);
    SetPosition(position);
}

Task<> PieceImage::MoveTo(QPointF position) {
    co_await Tweens::Move(View(), position, kMoveTime).SetEase(Ease::Linear);
}

Task<> PieceImage::Open(int id) {
    SetVisible(false);
    m_Animation->SetActive(true);
    const TrackEntry* flip = ExtensionsSkeleton::PlayAnimation(m_Animation, "Piece_open", false);
    const Completion<> turned(flip);
    connect(flip, &TrackEntry::Event, this, [turned](const QString& name) {
        if (name == "OpenPiece") turned.Set();
    });
    co_await turned;

    // The new face is set while the picture is still hidden, and the figure goes last, so neither
    // the old face nor a gap shows.
    SetPiece(id);
    SetVisible(true);
    m_Animation->SetActive(false);
}
