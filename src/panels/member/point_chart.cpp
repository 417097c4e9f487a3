/*
 * Draws a point history in a unit square, where x and y run from 0 to 1, and labels its highest,
 * middle and lowest value. An empty history leaves just the border, and a single point adds the
 * labels, since a line and its grid need two points.
 */
#include "panels/member/point_chart.h"

#include <algorithm>

REGISTER_QML_TYPE(PointChart);

namespace {

/// Wider than the points, whose sums and differences need the room.
struct Range {
    qint64 min;
    qint64 max;

    double Height(int point) const {
        return min == max ? 0.5 : static_cast<double>(point - min) / static_cast<double>(max - min);
    }
};

/// A history that never changes lies at half height.
Range RangeOf(const QList<int>& points) {
    const auto [min, max] = std::ranges::minmax(points);
    // Points that are all 50 give the range 0 to 100, so Height returns 0.5. Points that are all 0
    // give 0 to 0, which Height catches before it would divide by zero.
    return min == max ? Range{0, 2 * qint64{max}} : Range{min, max};
}

double Fraction(qsizetype step, qsizetype steps) { return static_cast<double>(step) / static_cast<double>(steps); }

QList<QPointF> GridLines(qsizetype cells) {
    QList<QPointF> ends;
    // Four cells give inner lines at 0.25, 0.5 and 0.75; the outer edges belong to the border.
    for (qsizetype k = 1; k < cells; ++k) ends << QPointF(Fraction(k, cells), 0) << QPointF(Fraction(k, cells), 1);
    for (qsizetype k = 1; k < cells; ++k) ends << QPointF(0, Fraction(k, cells)) << QPointF(1, Fraction(k, cells));
    return ends;
}

}  // namespace

void PointChart::InitChart(const QList<int>& points) {
    using enum LineRenderer::Mode;
    m_Border->SetPoints({{0, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0}, {1, 1}}, LineList);
    if (points.isEmpty()) return;

    const Range range = RangeOf(points);
    m_Max->SetText(QString::number(range.max));
    m_Avg->SetText(QString::number((range.max + range.min) / 2));
    m_Min->SetText(QString::number(range.min));
    if (points.size() < 2) return;

    const qsizetype steps = points.size() - 1;
    m_Grid->SetPoints(GridLines(steps), LineList);
    QList<QPointF> line;
    // The size before the append is the point's index, so three points lie at x 0, 0.5 and 1.
    for (const int point : points) line += QPointF(Fraction(line.size(), steps), range.Height(point));
    m_Chart->SetPoints(line, Polyline);
}
