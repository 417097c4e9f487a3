#pragma once

#include <QColor>

#include "engine/view/node.h"

/// A viewport: the part of the window in which its children are drawn. Cameras of a higher `z` draw later.
class Camera : public Node {
    Q_OBJECT
    Q_PROPERTY(QList<Camera*> stack MEMBER Stack)

public:
    static constexpr QRectF kWholeScreen{0, 0, 1, 1};

    explicit Camera(QQuickItem* parent = nullptr);

    /// The active scene's "MainCamera", or none.
    static Camera* Main();

    /// In fractions of the screen, from its lower left corner.
    QRectF Viewport() const { return {AnchorMin(), AnchorMax()}; }
    void SetViewport(const QRectF& viewport);
    void SetClearColor(const QColor& color);

    /// Half the height of the world that the camera sees. A canvas fits itself to the viewport whatever this is.
    qreal OrthographicSize = 5;
    /// The overlay cameras that are drawn over this one.
    QList<Camera*> Stack;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QColor m_ClearColor = Qt::transparent;
};

/// Fills its camera's viewport, scaled so that at least the reference resolution fits: a wider viewport gives the
/// canvas more units across, a taller one more units down.
class ScaledCanvas : public Node {
    Q_OBJECT

public:
    static constexpr qreal kPixelsPerUnit = 100;

    explicit ScaledCanvas(QQuickItem* parent = nullptr);

    /// The canvas that is `node` or its nearest ancestor, or none.
    static ScaledCanvas* Of(Node* node);
    QSizeF ReferenceResolution() const;

protected:
    void componentComplete() override;

private:
    void Fit();
};
