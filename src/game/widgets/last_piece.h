#pragma once

#include "engine/view/component.h"
#include "engine/view/picture.h"
#include "rules/point.h"

/// Marks the square where a player's last action ended.
class LastPiece : public Component {
    Q_OBJECT
    VIEW_FIELD(Picture*, m_Image);
    /// Black, red.
    VIEW_FIELD(QStringList, m_LastPieceSprite);

public:
    DCPoint Point = DCPoint::Null;

    void SetColor(int color) { m_Image->SetSprite(m_LastPieceSprite.at(color)); }
    /// Goes to the lower left corner of a square's rectangle.
    void SetPosition(const QRectF& rect);
    void SetVisible(bool visible) { m_Image->SetActive(visible); }
};
