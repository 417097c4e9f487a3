/*
 * Moves a content node behind a clipped window. Wheel, drag, fling and direct calls all end in
 * MoveContent, which clamps the offset, places the content and emits scrolled, the signal that
 * scroll bars and recycling lists follow. A press or a ScrollTo stops a running glide first, so
 * that two movements never compete for the offset.
 */
#include "engine/controls/scroll_view.h"

#include <QSGRectangleNode>

#include "engine/assets/qml_types.h"
#include "engine/core/frame_loop.h"
#include "engine/tween/tweens.h"

REGISTER_QML_TYPE(ScrollView);

namespace {

constexpr qreal kDragThreshold = 12;
constexpr qreal kUnitsPerWheelNotch = 90;
constexpr double kWheelSeconds = 0.15;
constexpr double kFlingSeconds = 0.7;
/// A pointer that rests this long before it lets go does not fling.
constexpr double kRestSeconds = 0.08;

/// Invisible, but changed whenever the list moves. The software renderer then redraws one rectangle, which is much
/// quicker than the ragged outline of the cells.
class Backdrop : public QQuickItem {
public:
    explicit Backdrop(ScrollView* view) : QQuickItem(view) {
        setFlag(ItemHasContents);
        connect(view, &ScrollView::scrolled, this, &QQuickItem::update);
    }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override {
        auto* fill = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
        fill->setColor(Qt::transparent);
        fill->setRect(parentItem()->boundingRect());
        // The colour and rectangle are often the same as before, so the node is marked by hand to
        // have it redrawn.
        fill->markDirty(QSGNode::DirtyMaterial);
        return fill;
    }
};

}  // namespace

ScrollView::ScrollView(QQuickItem* parent) : Node(parent), m_Content(new Node(this)) {
    setClip(true);
    new Backdrop(this);
    SetCatchesPointer(true);
    setFiltersChildMouseEvents(true);
    connect(this, &ScrollView::horizontalChanged, this, &ScrollView::Refit);
    connect(this, &ScrollView::contentLengthChanged, this, &ScrollView::Refit);
    connect(this, &ScrollView::gutterChanged, this, &ScrollView::Refit);
}

void ScrollView::SetContentLength(qreal length) {
    m_fContentLength = length;
    // Emitted even if the length is unchanged: LoopScrollView::RefreshCells needs the Refit and
    // the scrolled signal that follow to bring its cells up to date.
    emit contentLengthChanged();
}

void ScrollView::ScrollTo(qreal offset) {
    m_Glide.Kill();
    MoveContent(offset);
}

void ScrollView::reveal(qreal start, qreal length) {
    // With a view of 300 at offset 100, a stretch of 100 from 350 scrolls to 150. If the stretch
    // is longer than the view, its start wins.
    ScrollTo(std::min(start, std::max(m_fOffset, start + length - ViewLength())));
}

void ScrollView::geometryChange(const QRectF& now, const QRectF& before) {
    Node::geometryChange(now, before);
    if (now.size() != before.size()) Refit();
}

void ScrollView::Refit() {
    if (m_isHorizontal) {
        m_Content->setSize({m_fContentLength, height() - m_fGutter});
    } else {
        m_Content->setSize({width() - m_fGutter, m_fContentLength});
    }
    // Content that has become shorter may leave the offset past its end, so it is clamped again.
    // This also tells listeners of the new sizes.
    MoveContent(m_fOffset);
}

void ScrollView::MoveContent(qreal offset) {
    m_fOffset = std::clamp(offset, 0.0, MaxOffset());
    m_Content->setPosition(m_isHorizontal ? QPointF(-m_fOffset, 0) : QPointF(0, -m_fOffset));
    emit scrolled();
}

void ScrollView::GlideTo(qreal offset, double seconds) {
    m_Glide.Kill();
    m_fGlideTarget = std::clamp(offset, 0.0, MaxOffset());
    // Steps through MoveContent, as ScrollTo would kill the glide at its first step.
    m_Glide = Tweens::Value(this, m_fOffset, m_fGlideTarget, seconds, [this](double value) { MoveContent(value); });
}

// Uses the scene position because an event seen by the filter has its local position in the
// child's coordinates.
qreal ScrollView::PointerAt(const QMouseEvent* event) const { return Along(mapFromScene(event->scenePosition())); }

// The press is noted but still reaches the child, so a button works as usual. Once the pointer has
// travelled far enough, the view grabs the mouse, and later moves come to mouseMoveEvent instead.
bool ScrollView::childMouseEventFilter(QQuickItem* child, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) mousePressEvent(static_cast<QMouseEvent*>(event));
    if (event->type() != QEvent::MouseMove || child->keepMouseGrab()) return false;
    if (!FollowPointer(static_cast<QMouseEvent*>(event))) return false;
    grabMouse();
    return true;
}

void ScrollView::mousePressEvent(QMouseEvent* event) {
    m_Glide.Kill();
    m_Drag = {.pressedAt = PointerAt(event),
              .offsetAtPress = m_fOffset,
              .measuredOffset = m_fOffset,
              .measuredAt = Time::Unscaled()};
}

void ScrollView::mouseMoveEvent(QMouseEvent* event) { FollowPointer(event); }

bool ScrollView::FollowPointer(const QMouseEvent* event) {
    const qreal travel = m_Drag.pressedAt - PointerAt(event);
    // Once begun, a drag stays one, even if the pointer comes back to where it was pressed.
    m_Drag.isMoving = m_Drag.isMoving || (IsScrollable() && std::abs(travel) >= kDragThreshold);
    if (!m_Drag.isMoving) return false;

    MoveContent(m_Drag.offsetAtPress + travel);
    // Moves at the same clock reading are left for the next measurement, which avoids a division
    // by zero. Speed is taken from the clamped offset, so pulling against an end counts as
    // standing still.
    if (const double elapsed = Time::Unscaled() - m_Drag.measuredAt; elapsed > 0) {
        m_Drag.speed = (m_fOffset - std::exchange(m_Drag.measuredOffset, m_fOffset)) / elapsed;
        m_Drag.measuredAt = Time::Unscaled();
    }
    return true;
}

void ScrollView::mouseReleaseEvent(QMouseEvent* /*event*/) {
    const Drag drag = std::exchange(m_Drag, {});
    // Only moves renew measuredAt, so it shows how long the pointer has rested. A speed of 1000 at
    // release glides on by 1000 * 0.7 / 2 = 350.
    if (!drag.isMoving || Time::Unscaled() - drag.measuredAt > kRestSeconds) return;
    // Slowing down evenly from the pointer's speed covers half of what that speed would.
    GlideTo(m_fOffset + drag.speed * kFlingSeconds / 2, kFlingSeconds);
}

void ScrollView::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    const qreal notches =
        (m_isHorizontal && turn.x() != 0 ? turn.x() : turn.y()) / qreal(QWheelEvent::DefaultDeltasPerStep);
    // Adds to the target of a running glide, so quick notches aren't lost: two from offset 0 lead
    // to 180, however far the first has got.
    GlideTo((m_Glide.IsActive() ? m_fGlideTarget : m_fOffset) - notches * kUnitsPerWheelNotch, kWheelSeconds);
    event->accept();
}
