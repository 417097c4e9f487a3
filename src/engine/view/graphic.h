#pragma once

#include <QColor>

#include "engine/view/node.h"

class QPainter;
class TextureNode;

/// A node that paints itself once into a texture at the screen's resolution, so that it is sharp in any window and
/// looks the same under OpenGL and the software renderer.
class Graphic : public Node {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(bool grayscale READ IsGrayscale WRITE SetGrayscale)

public:
    explicit Graphic(QQuickItem* parent = nullptr);

    /// Its alpha fades this graphic alone; `opacity` fades its children too.
    QColor Color() const { return m_Color; }
    void SetColor(const QColor& color);
    bool IsGrayscale() const { return m_isGrayscale; }
    void SetGrayscale(bool grayscale);
    /// The window pixels that its texture covers, as it is shown now.
    QRectF DrawnRect() const;

signals:
    void colorChanged();

protected:
    /// The part of the item that Paint covers; empty when there is nothing to paint.
    virtual QRectF PaintedArea() const = 0;
    /// Paints in the item's own coordinates, ignoring the colour's alpha.
    virtual void Paint(QPainter& painter) const = 0;
    /// Graphics of equal size, colour and look share one texture. Empty: this one shares with none.
    virtual QString Look() const { return {}; }
    /// The part of the painted area that shows, in fractions of it.
    virtual QRectF ShownFraction() const { return {0, 0, 1, 1}; }
    /// It is a rectangle of its colour and needs no texture.
    virtual bool IsPlainColor() const { return false; }

    /// What Paint would paint has changed.
    void Repaint();
    QImage Rasterize(qreal pixelsPerUnit) const;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    /// Where a texture of these pixels per unit lies in the item: the painted area, at the size to which its pixels
    /// were rounded.
    QRectF TextureArea(QSize pixels, qreal pixelsPerUnit) const;
    /// The texture still has the right look, but no longer the right size.
    void Refit();
    void UpdateWhenVisible();
    qreal PixelsPerUnit() const;
    std::shared_ptr<QSGTexture> Texture(qreal pixelsPerUnit) const;
    void ShowTexture(TextureNode& node);

    QColor m_Color = Qt::white;
    qreal m_fPixelsPerUnit = 1;
    bool m_isGrayscale = false;
    bool m_isStale = true;
    bool m_isMisfit = false;
    bool m_isUpdateDeferred = false;
};
