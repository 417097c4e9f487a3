#pragma once

#include <QRectF>

#include <optional>

#include "rules/point.h"

/// Where things lie on the board and in the prisons, measured from their centres with y up.
namespace BoardLayout {

inline constexpr QSizeF szPiece{106, 106};

/// A square's rectangle; its x and y are those of the lower left corner.
constexpr QRectF Cell(DCPoint square) { return {QPointF(-465 + 118 * square.col, 116 - 112 * square.row), szPiece}; }

constexpr QPointF Centre(DCPoint square) { return Cell(square).center(); }

/// A square owns its left and lower edges. None in the gaps between the squares.
constexpr std::optional<DCPoint> SquareAt(QPointF point) {
    for (const DCPoint square : kSquares) {
        const QRectF cell = Cell(square);
        const QPointF inside = point - cell.topLeft();
        if (inside.x() >= 0 && inside.x() < cell.width() && inside.y() >= 0 && inside.y() < cell.height()) {
            return square;
        }
    }
    return {};
}

/// A prison fills from the top, the column beside the board first.
constexpr QPointF PrisonPlace(int seat, int index) {
    constexpr int kPerColumn = 8;
    const int column = index / kPerColumn;
    const double x = 17.5 - 49 * column;
    return {seat == 0 ? x : -x, 201.0 - 57 * (index % kPerColumn)};
}

}  // namespace BoardLayout
