#pragma once

#include "engine/core/task.h"
#include "engine/view/component.h"
#include "engine/view/figure.h"
#include "engine/view/picture.h"

/// A piece on the board, in a prison or in the duel; also the selection frame. It starts hidden, showing the back.
class PieceImage : public Component {
    Q_OBJECT
    VIEW_FIELD(Picture*, m_Image);
    VIEW_FIELD(Figure*, m_Animation);
    /// By Piece::ImageID.
    VIEW_FIELD(QStringList, m_PieceSprite);
    VIEW_FIELD(QString, m_SelectedSprite);

public:
    static constexpr int kBack = 0;
    static constexpr int kSelectionFrame = -1;

    /// `id` is a Piece::ImageID, or negative for the selection frame.
    void SetPiece(int id);
    void SetVisible(bool visible) { m_Image->SetActive(visible); }
    void SetPosition(QPointF position) { View()->SetAnchoredPosition(position); }
    void SetAsLastSibling() { View()->SetAsLastSibling(); }
    /// Shrinks the piece and stands it at `position` in the prison.
    void SetPrisoner(Node* prison, QPointF position);

    Task<> MoveTo(QPointF position);
    /// Turns the piece over, and ends at the moment its face shows.
    Task<> Open(int id);
};
