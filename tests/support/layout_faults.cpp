/*
 * Walks the visible nodes of the rig and describes each layout fault as a line of text. Only
 * labels with text and nodes that catch the pointer are judged, and see-through ones are left out.
 * Cut-off is measured in window pixels, target size in canvas units, so the size rule doesn't
 * depend on the window's scale. One node can yield several lines.
 */
#include "support/layout_faults.h"

#include "engine/controls/scroll_bar.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "support/rig.h"

namespace {

constexpr qreal kSmallestTarget = 44;
constexpr qreal kSlack = 1;

// The search starts with the item itself; a caller that wants ancestors only passes the parent, as
// IsCutOff does.
bool AnyAbove(const QQuickItem* item, bool (*matches)(const QQuickItem*)) {
    while (item && !matches(item)) item = item->parentItem();
    return item != nullptr;
}

bool IsSeeThrough(const Node* node) {
    // An item's opacity property doesn't include that of its parents, so the whole chain has to be
    // looked at.
    return AnyAbove(node, [](const QQuickItem* item) { return item->opacity() == 0; });
}

/// What lies wholly outside is parked there, and what scrolls is meant to be cut off.
bool IsCutOff(const Node* node) {
    if (AnyAbove(node->parentItem(), [](const QQuickItem* item) { return item->clip(); })) return false;
    const QRectF window({0, 0}, Screen::Instance().size());
    const QRectF area = node->ScreenRect();
    // A node half a pixel over the edge passes, one that sticks out by 3 pixels is reported, and
    // one entirely outside fails the intersection and is not.
    return window.intersects(area) && !window.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(area);
}

/// In canvas units, with the scales of the node and its ancestors.
QSizeF SizeOnCanvas(Node* node) {
    const ScaledCanvas* canvas = ScaledCanvas::Of(node);
    // For example, 88 pixels on a canvas of scale 2 are 44 units. Without a canvas, pixels count
    // as units.
    return node->ScreenRect().size() / (canvas ? canvas->scale() : 1);
}

QString Describe(Node* node) {
    const Label* label = node->GetInChildren<Label>();
    const QString text = label ? label->Text().left(60).simplified() : "";
    const QPoint centre = node->mapToScene(node->boundingRect().center()).toPoint();
    const QSize size = SizeOnCanvas(node).toSize();
    return Format(u"{0} \"{1}\", {2}x{3} units at pixel {4},{5}",
                  {node->objectName(), text, size.width(), size.height(), centre.x(), centre.y()})
        .trimmed();
}

}  // namespace

QStringList LayoutFaults() {
    QStringList faults;
    for (Node* node : Rig::VisibleNodes()) {
        const auto* label = qobject_cast<Label*>(node);
        const bool isText = label && !label->Text().isEmpty();
        if ((!isText && !node->CatchesPointer()) || IsSeeThrough(node)) continue;

        if (isText && label->IsOverflowing()) faults += "overflows: " + Describe(node);
        if (IsCutOff(node)) faults += "off screen: " + Describe(node);
        const QSizeF size = SizeOnCanvas(node);
        // A list is dragged by its rows; its scroll bar is an extra for the mouse.
        const bool isTarget = node->CatchesPointer() && !qobject_cast<ScrollBar*>(node);
        // The shorter side decides, with a unit of slack: 200 by 42 is reported, 200 by 43.5 is
        // not.
        if (isTarget && std::min(size.width(), size.height()) < kSmallestTarget - kSlack) {
            faults += "small target: " + Describe(node);
        }
    }
    return faults;
}
