#include <QMatrix4x4>

#include "engine/view/graphic.h"
#include "engine/view/node.h"
#include "engine/view/screen.h"
#include "engine/view/texture_node.h"

namespace {

/// How near to halfway between two pixels a point is taken to be halfway.
constexpr qreal kUndecidedPixel = 1e-3;
/// Points nearer than this part of a pixel are one.
constexpr qreal kSamePixel = 1e-3;

/// The point of its parent that a pin holds a node to.
QPointF PinPoint(Node::Pin pin) {
    if (pin == Node::Fill) return {0.5, 0.5};
    const int column = pin % 3;
    const int row = pin / 3;
    return {column * 0.5, 1 - row * 0.5};
}

QPointF Times(QPointF fraction, QSizeF size) { return {fraction.x() * size.width(), fraction.y() * size.height()}; }

/// Between the screen's y up and the window's y down; the same both ways.
QPointF FlipScreen(QPointF point) { return {point.x(), Screen::Instance().height() - point.y()}; }

}  // namespace

class Node::Pose : public QQuickTransform {
public:
    explicit Pose(Node* node) : QQuickTransform(node), m_Node(node) { appendToItem(node); }

    void applyTo(QMatrix4x4* matrix) const override {
        const QPointF pivot = m_Node->PivotInItem();
        *matrix *= QTransform::fromTranslate(pivot.x(), pivot.y())
                       .rotate(-m_Node->Angle())
                       .scale(m_Node->ScaleX(), m_Node->ScaleY())
                       .translate(-pivot.x(), -pivot.y());
    }

    void Refresh() {
        m_Pivot = m_Node->PivotInItem();
        update();
    }
    /// The pose turns and scales about the pivot, so a move alone leaves it as it is.
    void FollowPivot() {
        if (m_Node->PivotInItem() != m_Pivot) Refresh();
    }

private:
    Node* m_Node;
    QPointF m_Pivot;
};

void Node::SetPin(Pin pin) {
    m_Pin = pin;
    m_AnchorMin = pin == Fill ? QPointF(0, 0) : PinPoint(pin);
    m_AnchorMax = pin == Fill ? QPointF(1, 1) : PinPoint(pin);
    TakeOverPlacement();
}

void Node::SetAnchorMin(QPointF anchor) {
    m_AnchorMin = anchor;
    TakeOverPlacement();
}

void Node::SetAnchorMax(QPointF anchor) {
    m_AnchorMax = anchor;
    TakeOverPlacement();
}

QPointF Node::Pivot() const { return m_Pivot.value_or(PinPoint(m_Pin)); }

void Node::SetPivot(QPointF pivot) {
    m_Pivot = pivot;
    Place();
    emit placementChanged();
}

QPointF Node::AnchoredPosition() const {
    if (m_isPlaced) return m_Position;
    const QPointF pivot = position() + PivotInItem();
    return QPointF(pivot.x(), ParentSize().height() - pivot.y()) - AnchorPoint();
}

void Node::SetAnchoredPosition(QPointF position) {
    m_Position = position;
    TakeOverPlacement();
}

QPointF Node::OnWholePixels(QPointF position) const {
    const QQuickItem* parent = parentItem();
    if (!parent || !window()) return position;
    const qreal ratio = window()->devicePixelRatio();
    const QPointF anchor = AnchorPoint() + position;
    const QPointF inParent(anchor.x(), ParentSize().height() - anchor.y());
    QPointF pixel = parent->mapToScene(inParent) * ratio;
    const QPointF acrossOne = parent->mapToScene(inParent + QPointF(1, 0)) * ratio - pixel;
    const QPointF downOne = parent->mapToScene(inParent + QPointF(0, 1)) * ratio - pixel;
    // Stretched or turned, pictures are smoothed, and whole pixels mean nothing to them.
    const qreal usual = Screen::Instance().PixelScale();
    const auto isUsual = [usual](qreal scale) { return std::abs(std::abs(scale) - usual) < usual * 1e-6; };
    if (acrossOne.y() != 0 || downOne.x() != 0 || !isUsual(acrossOne.x()) || !isUsual(downOne.y())) return position;

    // What must land on whole pixels is the edge of the picture that the node shows, moved as the node would be.
    const QList<Node*> subtree = const_cast<Node*>(this)->Subtree();
    const auto shown =
        std::ranges::find_if(subtree, [](Node* node) { return node->isVisible() && qobject_cast<Graphic*>(node); });
    if (shown != subtree.end()) {
        const QPointF move = position - AnchoredPosition();
        pixel = static_cast<Graphic*>(*shown)->DrawnRect().topLeft() +
                QPointF(move.x() * acrossOne.x(), -move.y() * downOne.y());
    }
    // Halfway between two pixels the painter may round either way, so there the node stays where it is.
    const auto nearest = [](qreal value) {
        const qreal step = std::floor(value + 0.5) - value;
        return std::abs(std::abs(step) - 0.5) < kUndecidedPixel ? 0 : step;
    };
    // Worked out from another point, the same place differs in the last digits; that must not count as a move.
    const auto snap = [](qreal wanted, qreal step, qreal now, qreal pixelsPerUnit) {
        const qreal snapped = wanted + step / pixelsPerUnit;
        return std::abs((snapped - now) * pixelsPerUnit) < kSamePixel ? now : snapped;
    };
    return {snap(position.x(), nearest(pixel.x()), AnchoredPosition().x(), acrossOne.x()),
            snap(position.y(), -nearest(pixel.y()), AnchoredPosition().y(), -downOne.y())};
}

void Node::SetScale(QPointF scale) {
    if (std::exchange(m_Scale, scale) != scale) UpdatePose();
}

void Node::SetAngle(qreal degrees) {
    if (std::exchange(m_fAngle, degrees) != degrees) UpdatePose();
}

QPointF Node::LocalToScreen(QPointF local) const {
    return FlipScreen(mapToScene(PivotInItem() + QPointF(local.x(), -local.y())));
}

QPointF Node::ScreenToLocal(QPointF screen) const { return ItemToLocal(mapFromScene(FlipScreen(screen))); }

QRectF Node::ScreenRect() const {
    const QRectF inWindow = mapRectToScene(QRectF({}, size()));
    return {FlipScreen(inWindow.bottomLeft()), inWindow.size()};
}

void Node::componentComplete() {
    QQuickItem::componentComplete();
    Place();
}

void Node::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) Place();
}

void Node::TakeOverPlacement() {
    if (std::exchange(m_isPlaced, true)) {
        Place();
    } else {
        FollowParent();
    }
    emit placementChanged();
}

void Node::FollowParent() {
    for (const auto& watch : m_ParentSizeWatch) disconnect(watch);
    if (!parentItem()) return;
    m_ParentSizeWatch = {connect(parentItem(), &QQuickItem::widthChanged, this, &Node::Place),
                         connect(parentItem(), &QQuickItem::heightChanged, this, &Node::Place)};
    Place();
}

void Node::Place() {
    if (m_Pose) m_Pose->FollowPivot();
    if (!m_isPlaced) return;

    // An axis whose anchors lie apart takes its size from the parent. A new size comes back here.
    // A template sets the two anchors one by one, so until it is complete they may lie apart by accident.
    const QPointF span = isComponentComplete() || m_Pin == Fill ? m_AnchorMax - m_AnchorMin : QPointF();
    if (span.x() > 0) setWidth(span.x() * ParentSize().width());
    if (span.y() > 0) setHeight(span.y() * ParentSize().height());

    const QPointF pivot = AnchorPoint() + m_Position;
    setPosition(QPointF(pivot.x(), ParentSize().height() - pivot.y()) - PivotInItem());
}

void Node::UpdatePose() {
    if (!m_Pose) m_Pose = new Pose(this);
    m_Pose->Refresh();
    TextureNode::PoseChanged();
    emit poseChanged();
}

QPointF Node::AnchorPoint() const {
    const QPointF span = m_AnchorMax - m_AnchorMin;
    return Times(m_AnchorMin + QPointF(span.x() * Pivot().x(), span.y() * Pivot().y()), ParentSize());
}

QPointF Node::AnchorFromParentPivot() const {
    const auto* parent = qobject_cast<const Node*>(parentItem());
    return AnchorPoint() - Times(parent ? parent->Pivot() : PinPoint(Center), ParentSize());
}

QPointF Node::PivotInItem() const { return Times({Pivot().x(), 1 - Pivot().y()}, size()); }

QPointF Node::ItemToLocal(QPointF point) const {
    const QPointF offset = point - PivotInItem();
    return {offset.x(), -offset.y()};
}
