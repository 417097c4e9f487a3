#pragma once

#include "engine/view/picture.h"

/// Shows an image and lets the pointer choose a square of it: a corner resizes the square, anywhere else moves it, and
/// the wheel zooms it. The template draws the square from `selection`.
class CropArea : public Node {
    Q_OBJECT
    Q_PROPERTY(Picture* picture MEMBER m_Picture REQUIRED)
    /// Where the image and the square lie, in the item's own coordinates.
    Q_PROPERTY(QRectF imageRect READ ImageRect NOTIFY selectionChanged)
    Q_PROPERTY(QRectF selection READ Selection NOTIFY selectionChanged)

public:
    explicit CropArea(QQuickItem* parent = nullptr);

    /// Starts with the largest square, in the middle.
    void SetImage(const QImage& image);
    /// The chosen square at `side` by `side` pixels, on white where the image is transparent.
    QImage Crop(int side) const;

    QRectF ImageRect() const { return m_ImageRect; }
    QRectF Selection() const { return m_Selection; }

signals:
    void selectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    qreal LargestSide() const { return std::min(m_ImageRect.width(), m_ImageRect.height()); }
    qreal SmallestSide() const;
    void Resize(QPointF corner);
    /// Keeps the square on the image.
    void Select(QPointF centre, qreal side);

    Picture* m_Picture = nullptr;
    QImage m_Image;
    QRectF m_ImageRect;
    QRectF m_Selection;

    /// From the pointer to what it drags: a corner, or the centre.
    QPointF m_Grip;
    /// While a corner is dragged: the opposite one, and the signs of the way from there.
    std::optional<QPointF> m_FixedCorner;
    QPointF m_Direction;
};
