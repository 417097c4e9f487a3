/*
 * Places cameras and the canvases in them. A camera expresses its viewport as its own anchors, and
 * a ScaledCanvas follows the size of its parent item, fitting itself again whenever the width or
 * height changes.
 */
#include "engine/view/camera.h"

#include <QSGRectangleNode>

#include "engine/assets/qml_types.h"
#include "engine/scene/navigator.h"
#include "engine/view/screen.h"
#include "engine/view/texture_node.h"

REGISTER_QML_TYPE(Camera);
REGISTER_QML_TYPE(ScaledCanvas);

Camera::Camera(QQuickItem* parent) : Node(parent) { SetPin(Fill); }

Camera* Camera::Main() { return qobject_cast<Camera*>(Navigator::Instance().Find("MainCamera")); }

void Camera::SetViewport(const QRectF& viewport) {
    SetAnchorMin(viewport.topLeft());
    SetAnchorMax(viewport.bottomRight());
    setClip(viewport != kWholeScreen);
}

void Camera::SetClearColor(const QColor& color) {
    m_ClearColor = color;
    // Without this flag the scene graph would not call updatePaintNode, so a camera that was given
    // no clear colour paints nothing itself.
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    update();
}

QSGNode* Camera::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* fill = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
    fill->setRect(boundingRect());
    fill->setColor(m_ClearColor);
    return fill;
}

ScaledCanvas::ScaledCanvas(QQuickItem* parent) : Node(parent) {
    setTransformOrigin(QQuickItem::TopLeft);
    setSize(kReferenceCanvas);
}

ScaledCanvas* ScaledCanvas::Of(Node* node) {
    while (node && !qobject_cast<ScaledCanvas*>(node)) node = node->Parent();
    return static_cast<ScaledCanvas*>(node);
}

QSizeF ScaledCanvas::ReferenceResolution() const { return kReferenceCanvas; }

void ScaledCanvas::componentComplete() {
    Node::componentComplete();
    connect(parentItem(), &QQuickItem::widthChanged, this, &ScaledCanvas::Fit);
    connect(parentItem(), &QQuickItem::heightChanged, this, &ScaledCanvas::Fit);
    Fit();
}

void ScaledCanvas::Fit() {
    const QSizeF viewport = parentItem()->size();
    // An empty viewport would give a scale of 0, by which the size is divided below.
    if (viewport.isEmpty()) return;
    TextureNode::PoseChanged();
    // The smaller ratio wins. Were the reference 1000 by 500, a viewport of 3000 by 1000 would
    // give a scale of 2 and a canvas of 1500 by 500.
    setScale(std::min(viewport.width() / kReferenceCanvas.width(), viewport.height() / kReferenceCanvas.height()));
    setSize(viewport / scale());
}
