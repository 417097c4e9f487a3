/*
 * Strokes a polyline or loose segments from points kept as fractions, which are mapped to the
 * item's current size at each paint, with a polyline's shade laid down before its stroke.
 */
#include "engine/view/line_renderer.h"

#include <QPainter>

#include "engine/assets/qml_types.h"

REGISTER_QML_TYPE(LineRenderer);

void LineRenderer::SetPoints(QList<QPointF> points, Mode mode) {
    m_Points = std::move(points);
    m_Mode = mode;
    Repaint();
}

QRectF LineRenderer::PaintedArea() const {
    if (m_Points.size() < 2) return {};
    // Half the pen's width lies outside a point on the edge, so the whole width leaves room for
    // the round caps.
    return boundingRect().adjusted(-m_fThickness, -m_fThickness, m_fThickness, m_fThickness);
}

void LineRenderer::Paint(QPainter& painter) const {
    // In an item of 200 by 100, the point (0.25, 0.75) lands at (50, 25).
    const QPolygonF points = QTransform(width(), 0, 0, -height(), 0, height()).map(QPolygonF(m_Points));
    if (m_Mode == Mode::Polyline) PaintUnderlay(painter, points);

    painter.setPen(QPen(QColor(Color().rgb()), m_fThickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (m_Mode == Mode::Polyline) {
        painter.drawPolyline(points);
    } else {
        painter.drawLines(points);
    }
}

void LineRenderer::PaintUnderlay(QPainter& painter, QPolygonF line) const {
    // Last x first, then first x: the other order would make the closing sides cross.
    line << QPointF(line.last().x(), height()) << QPointF(line.first().x(), height());
    QColor faded = m_Underlay;
    faded.setAlpha(0);
    QLinearGradient shade(0, 0, 0, height());
    shade.setStops({{0, m_Underlay}, {1, faded}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPolygon(line);
}
