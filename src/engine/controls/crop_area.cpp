/*
 * Fits an image into the item and keeps a square selection on it, in item coordinates. A press
 * decides between moving and resizing; pointer moves and the wheel then work out a new centre and
 * side and hand them to Select, which clamps the square and announces it. Crop turns the square
 * back into image pixels, so it needs SetImage first.
 */
#include "engine/controls/crop_area.h"

#include <QPainter>

#include <cmath>

#include "engine/assets/qml_types.h"

REGISTER_QML_TYPE(CropArea);

namespace {

/// Kept free around the image, so that a corner on its edge can be taken from outside too.
constexpr qreal kMargin = 24;
constexpr qreal kCornerReach = 32;
constexpr qreal kSmallestSide = 96;
constexpr qreal kZoomPerNotch = 0.92;
constexpr qreal kWheelNotch = 120;
constexpr qreal kPreviewPixelsPerUnit = 2;

/// Unlike std::clamp, it bears bounds that rounding has crossed.
qreal Bounded(qreal value, qreal low, qreal high) { return std::min(std::max(value, low), high); }

QImage Resampled(const QImage& image, QSize size) {
    return image.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

CropArea::CropArea(QQuickItem* parent) : Node(parent) {
    SetCatchesPointer(true);
    setCursor(Qt::SizeAllCursor);
}

void CropArea::SetImage(const QImage& image) {
    assert(!image.isNull());
    m_Image = image;
    // An item of 448 by 348 leaves 400 by 300 inside the margins, where an image of 800 by 400 is
    // shown at 400 by 200.
    m_ImageRect.setSize(QSizeF(image.size()).scaled(size() - 2 * QSizeF(kMargin, kMargin), Qt::KeepAspectRatio));
    m_ImageRect.moveCenter(boundingRect().center());
    m_Picture->SetSprite(Resampled(image, (m_ImageRect.size() * kPreviewPixelsPerUnit).toSize()));
    Select(m_ImageRect.center(), LargestSide());
}

QImage CropArea::Crop(int side) const {
    // With 800 pixels shown across 400 units the factor is 2: a square 100 units from the left
    // edge and 96 wide starts at pixel 200 and is 192 long.
    const qreal pixelsPerUnit = m_Image.width() / m_ImageRect.width();
    const QPoint corner = ((m_Selection.topLeft() - m_ImageRect.topLeft()) * pixelsPerUnit).toPoint();
    const int length = std::clamp(qRound(m_Selection.width() * pixelsPerUnit), 1,  //
                                  std::min(m_Image.width(), m_Image.height()));
    // Corner and length are rounded separately and could together pass the edge by a pixel, so the
    // corner is pulled back.
    const QImage square = m_Image.copy(std::min(corner.x(), m_Image.width() - length),
                                       std::min(corner.y(), m_Image.height() - length), length, length);

    QImage result(side, side, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter(&result).drawImage(result.rect(), Resampled(square, result.size()));
    return result;
}

void CropArea::mousePressEvent(QMouseEvent* event) {
    const QPointF pointer = event->position();
    const QPointF centre = m_Selection.center();
    // Each sign is 1 or -1, so that the direction times half the side leads from the centre to the
    // corner nearest the pointer.
    m_Direction = {pointer.x() < centre.x() ? -1.0 : 1.0, pointer.y() < centre.y() ? -1.0 : 1.0};
    const QPointF toCorner = m_Direction * m_Selection.width() / 2;

    const bool isOnCorner = QLineF(pointer, centre + toCorner).length() <= kCornerReach;
    m_FixedCorner = isOnCorner ? std::optional(centre - toCorner) : std::nullopt;
    // Keeping this offset stops the square from jumping to the pointer on the first move.
    m_Grip = (isOnCorner ? centre + toCorner : centre) - pointer;
}

void CropArea::mouseMoveEvent(QMouseEvent* event) {
    if (m_FixedCorner) {
        Resize(event->position() + m_Grip);
    } else {
        Select(event->position() + m_Grip, m_Selection.width());
    }
}

void CropArea::wheelEvent(QWheelEvent* event) {
    // One notch up takes a side of 200 to 184, one down to about 217; smaller wheel steps scale by
    // a matching fraction.
    const qreal side = m_Selection.width() * std::pow(kZoomPerNotch, event->angleDelta().y() / kWheelNotch);
    Select(m_Selection.center(), Bounded(side, SmallestSide(), LargestSide()));
}

// On an image shown smaller than kSmallestSide both limits become the same.
qreal CropArea::SmallestSide() const { return std::min(kSmallestSide, LargestSide()); }

void CropArea::Resize(QPointF corner) {
    const QPointF fixed = *m_FixedCorner;
    const qreal roomAcross = m_Direction.x() < 0 ? fixed.x() - m_ImageRect.left() : m_ImageRect.right() - fixed.x();
    const qreal roomDown = m_Direction.y() < 0 ? fixed.y() - m_ImageRect.top() : m_ImageRect.bottom() - fixed.y();
    // The mean of the distances across and down: 120 and 100 ask for a side of 110. Beyond the
    // fixed corner it turns negative, and the smallest side applies.
    const qreal wanted = QPointF::dotProduct(corner - fixed, m_Direction) / 2;
    const qreal side = Bounded(wanted, SmallestSide(), std::min(roomAcross, roomDown));
    Select(fixed + m_Direction * side / 2, side);
}

void CropArea::Select(QPointF centre, qreal side) {
    m_Selection = {Bounded(centre.x() - side / 2, m_ImageRect.left(), m_ImageRect.right() - side),
                   Bounded(centre.y() - side / 2, m_ImageRect.top(), m_ImageRect.bottom() - side), side, side};
    emit selectionChanged();
}
