#pragma once

#include "engine/view/graphic.h"

/// Draws lines through points that are fractions of its rectangle, counted from the lower left corner.
class LineRenderer : public Graphic {
    Q_OBJECT
    Q_PROPERTY(qreal thickness MEMBER m_fThickness)
    /// Fills the area beneath a polyline, fading towards the lower edge.
    Q_PROPERTY(QColor underlay MEMBER m_Underlay)

public:
    enum class Mode {
        Polyline,
        /// Every two points are a segment of their own.
        LineList,
    };

    using Graphic::Graphic;

    void SetPoints(QList<QPointF> points, Mode mode);
    const QList<QPointF>& Points() const { return m_Points; }

protected:
    QRectF PaintedArea() const override;
    void Paint(QPainter& painter) const override;

private:
    void PaintUnderlay(QPainter& painter, QPolygonF line) const;

    QList<QPointF> m_Points;
    Mode m_Mode = Mode::Polyline;
    qreal m_fThickness = 2;
    QColor m_Underlay = Qt::transparent;
};
