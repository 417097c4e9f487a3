// The life of a node, its place in the tree, and the pointer. Geometry is in node_placement.cpp.

#include "engine/view/node.h"

#include "engine/assets/qml_types.h"
#include "engine/core/flow.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/view/component.h"
#include "engine/view/texture_node.h"

REGISTER_QML_TYPE(Node);

namespace {

int s_iLiveCount = 0;

// Descends through plain items too, so a Node beneath a Row is found as well.
void CollectNodes(QQuickItem* item, QList<Node*>& nodes) {
    if (auto* node = qobject_cast<Node*>(item)) nodes += node;
    for (QQuickItem* child : item->childItems()) CollectNodes(child, nodes);
}

}  // namespace

Node::Node(QQuickItem* parent) : QQuickItem(parent) { ++s_iLiveCount; }

Node::~Node() {
    // A parent that resizes while the base class is being destroyed must not call Place on a node
    // whose own members are gone.
    for (const auto& watch : m_ParentSizeWatch) disconnect(watch);
    // Covers a node that is deleted without Destroy; after Destroy this returns at once.
    TearDown();
    --s_iLiveCount;
}

int Node::LiveCount() { return s_iLiveCount; }

// Under a hidden parent isVisible() is false whatever the node's own switch says, so there the
// stored flag answers.
bool Node::IsActive() const { return parentItem() && parentItem()->isVisible() ? isVisible() : m_isActive; }

void Node::SetActive(bool active) {
    if (m_isDestroyed) return;
    const bool isChange = std::exchange(m_isActive, active) != active;
    setVisible(active);
    if (isChange) emit activeChanged();
}

Node* Node::Parent() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* node = qobject_cast<Node*>(item)) return node;
    }
    return nullptr;
}

// The QObject parent owns, the item parent shows. Both move together, or the old owner would take
// the node down with it.
void Node::SetParent(QQuickItem* parent) {
    setParent(parent);
    setParentItem(parent);
}

void Node::SetAsLastSibling() {
    if (QQuickItem* last = parentItem()->childItems().constLast(); last != this) stackAfter(last);
}

// The first child with the name decides: of two children "A", only the first is searched for
// "A/B". Children that are not Nodes are passed over, along with what they hold.
Node* Node::Find(const QString& path) const {
    const QString name = path.section('/', 0, 0);
    const QString rest = path.section('/', 1);
    for (QQuickItem* child : childItems()) {
        auto* node = qobject_cast<Node*>(child);
        if (node && node->objectName() == name) return rest.isEmpty() ? node : node->Find(rest);
    }
    return nullptr;
}

QList<Node*> Node::Subtree() {
    QList<Node*> nodes;
    CollectNodes(this, nodes);
    return nodes;
}

void Node::TearDown() {
    if (std::exchange(m_isDestroyed, true)) return;
    // Loops over a copy, so a component may change the list while it is torn down.
    for (Component* component : QList(m_Components)) component->TearDown();
}

// Components end before their node's tasks are cancelled, parents before children. A handler that
// calls Destroy on another part leaves the pointers in this list valid, because deletion waits.
void Destroy(Node* node) {
    if (!node || node->m_isDestroyed) return;
    for (Node* part : node->Subtree()) {
        part->TearDown();
        detail::Flow::CancelOwnedBy(part);
    }
    node->setVisible(false);
    // Without an owner the node can't be deleted along with its old parent before its own turn
    // comes. The item parent stays, which is why the node is hidden first.
    node->setParent(nullptr);
    Engine::DeleteAfterFrame(node);
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemParentHasChanged) {
        // Moves the size watches to the new parent and places the node against its size; with no
        // parent they are only dropped.
        if (m_isPlaced) FollowParent();
        TextureNode::PoseChanged();
    }
    QQuickItem::itemChange(change, data);
}

void Node::SetCatchesPointer(bool catches) { setAcceptedMouseButtons(catches ? Qt::LeftButton : Qt::NoButton); }

bool Node::contains(const QPointF& point) const {
    return QQuickItem::contains(point) && (!m_HitTest || m_HitTest(ItemToLocal(point)));
}

// Handlers run guarded, since an exception that reached Qt's event loop would end the program.
void Node::mousePressEvent(QMouseEvent* event) {
    // A set value means that a press is open. The base handler is not called, as it would ignore
    // the event and let the press fall through.
    m_PressedAt = ItemToLocal(event->position());
    Guarded([&] { emit PointerDown(*m_PressedAt); });
}

void Node::mouseMoveEvent(QMouseEvent* event) {
    if (m_PressedAt) Guarded([&] { emit PointerMove(ItemToLocal(event->position())); });
}

void Node::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before any handler runs, so an ungrab that follows sends no second PointerUp.
    if (!std::exchange(m_PressedAt, std::nullopt)) return;
    const QPointF local = ItemToLocal(event->position());
    // A button shrinks while it is pressed; a release where the press began still counts.
    const bool isClick = contains(event->position()) || event->scenePosition() == event->point(0).scenePressPosition();
    Guarded([&] { emit PointerUp(local); });
    // A PointerUp handler that hides or destroys the node thereby cancels the click.
    if (isClick && isVisible()) Guarded([&] { emit PointerClick(local); });
}

void Node::mouseUngrabEvent() {
    // An ungrab brings no position, so the point of the press stands in for it.
    if (const auto pressedAt = std::exchange(m_PressedAt, std::nullopt)) Guarded([&] { emit PointerUp(*pressedAt); });
}

void Node::wheelEvent(QWheelEvent* event) {
    // A mask keeps the wheel from a list beneath it, but a button inside a list lets the list scroll.
    bool isInList = false;
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        isInList = isInList || item->inherits("ScrollView");
    }
    event->setAccepted(CatchesPointer() && !isInList);
}
