#pragma once

#include <QQuickItem>

#include <optional>

class Component;

/// A screen object: a Qt Quick item that game code places with **y up**, in canvas units. This is the one class that
/// converts to Qt's y down.
///
/// A node is placed by anchors, pivot and anchored position from the moment `pin`, `pos` or an anchor is set. Until
/// then Qt's own ways (x and y, `anchors`, Row, Column) place it. A node that code moves must not use those.
class Node : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(Pin pin READ GetPin WRITE SetPin NOTIFY placementChanged)
    Q_PROPERTY(QPointF pos READ AnchoredPosition WRITE SetAnchoredPosition NOTIFY placementChanged)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot NOTIFY placementChanged)
    Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin NOTIFY placementChanged)
    Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax NOTIFY placementChanged)
    Q_PROPERTY(qreal scaleX READ ScaleX WRITE SetScaleX NOTIFY poseChanged)
    Q_PROPERTY(qreal scaleY READ ScaleY WRITE SetScaleY NOTIFY poseChanged)
    Q_PROPERTY(qreal angle READ Angle WRITE SetAngle NOTIFY poseChanged)
    Q_PROPERTY(bool catchesPointer READ CatchesPointer WRITE SetCatchesPointer)

public:
    /// Anchors and pivot in one word: that point of the node lies on that point of its parent.
    enum Pin { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill };
    Q_ENUM(Pin)

    explicit Node(QQuickItem* parent = nullptr);
    ~Node() override;
    static int LiveCount();

    /// The node's own switch. It is on screen (`isVisible`) when its ancestors are active too.
    bool IsActive() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return m_isDestroyed; }

    /// The nearest ancestor that is a Node.
    Node* Parent() const;
    /// Keeps the anchored position and the size. The new parent owns the node.
    void SetParent(QQuickItem* parent);
    void SetAsLastSibling();
    /// A descendant by the object names on the way to it: "MainCamera/Canvas".
    Node* Find(const QString& path) const;

    Pin GetPin() const { return m_Pin; }
    void SetPin(Pin pin);
    /// Anchors and pivot are fractions of a rectangle, from its lower left corner.
    QPointF AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(QPointF anchor);
    QPointF AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(QPointF anchor);
    QPointF Pivot() const;
    void SetPivot(QPointF pivot);

    /// From the anchors to the pivot.
    QPointF AnchoredPosition() const;
    void SetAnchoredPosition(QPointF position);
    void SetAnchoredX(qreal x) { SetAnchoredPosition({x, AnchoredPosition().y()}); }
    void SetAnchoredY(qreal y) { SetAnchoredPosition({AnchoredPosition().x(), y}); }
    /// The anchored position nearest to `position` that puts the picture that the node shows (itself or its first
    /// one), or else its pivot, on whole pixels of the window, where the node is shown at the screen's own scale.
    /// Elsewhere `position` as it is.
    QPointF OnWholePixels(QPointF position) const;
    /// From the parent's pivot to this pivot.
    QPointF LocalPosition() const { return AnchoredPosition() + AnchorFromParentPivot(); }
    void SetLocalPosition(QPointF position) { SetAnchoredPosition(position - AnchorFromParentPivot()); }

    /// Scale and angle (degrees, counter-clockwise) act about the pivot.
    qreal ScaleX() const { return m_Scale.x(); }
    qreal ScaleY() const { return m_Scale.y(); }
    QPointF Scale() const { return m_Scale; }
    void SetScale(QPointF scale);
    void SetScale(qreal scale) { SetScale({scale, scale}); }
    void SetScaleX(qreal scale) { SetScale({scale, ScaleY()}); }
    void SetScaleY(qreal scale) { SetScale({ScaleX(), scale}); }
    qreal Angle() const { return m_fAngle; }
    void SetAngle(qreal degrees);

    /// Local points count from the pivot; screen points are window pixels from the lower left corner.
    QPointF LocalToScreen(QPointF local) const;
    QPointF ScreenToLocal(QPointF screen) const;
    /// The node's rectangle in screen points: `top()` is the smaller y, which is its lower edge.
    QRectF ScreenRect() const;

    /// The node takes the mouse and touches, and keeps them from whatever lies beneath it.
    bool CatchesPointer() const { return acceptedMouseButtons() != Qt::NoButton; }
    void SetCatchesPointer(bool catches);
    /// Narrows the rectangle that catches the pointer. The test gets a local point.
    void SetHitTest(std::function<bool(QPointF)> test) { m_HitTest = std::move(test); }
    bool contains(const QPointF& point) const override;

    /// This node's first component of a class or interface.
    template <class T>
    T* GetComponent() const {
        for (auto* component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    /// This node and its descendants, inactive ones included, parents first.
    QList<Node*> Subtree();

    /// The components or views (Picture, Label, ...) of a type in the subtree.
    template <class T>
    QList<T*> GetAllInChildren() {
        QList<T*> matches;
        for (Node* node : Subtree()) {
            if (auto* view = dynamic_cast<T*>(node)) matches += view;
            if (auto* component = node->GetComponent<T>()) matches += component;
        }
        return matches;
    }

    template <class T>
    T* GetInChildren() {
        return GetAllInChildren<T>().value(0);
    }

signals:
    /// Pointer events carry a local point. A release on the node is PointerUp, then PointerClick; a press that a
    /// scrolling list takes over ends with PointerUp alone.
    void PointerDown(QPointF local);
    void PointerMove(QPointF local);
    void PointerUp(QPointF local);
    void PointerClick(QPointF local);

    void activeChanged();
    void placementChanged();
    void poseChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class Pose;
    friend class Component;
    friend void Destroy(Node* node);

    void TakeOverPlacement();
    void FollowParent();
    void Place();
    void UpdatePose();
    void TearDown();
    QSizeF ParentSize() const { return parentItem() ? parentItem()->size() : QSizeF(0, 0); }
    /// Where the anchored position counts from, measured from the parent's lower left corner.
    QPointF AnchorPoint() const;
    QPointF AnchorFromParentPivot() const;
    QPointF PivotInItem() const;
    QPointF ItemToLocal(QPointF point) const;

    Pin m_Pin = Center;
    QPointF m_AnchorMin{0.5, 0.5};
    QPointF m_AnchorMax{0.5, 0.5};
    std::optional<QPointF> m_Pivot;
    QPointF m_Position;
    QPointF m_Scale{1, 1};
    qreal m_fAngle = 0;
    Pose* m_Pose = nullptr;
    bool m_isPlaced = false;
    bool m_isActive = true;
    bool m_isDestroyed = false;
    std::optional<QPointF> m_PressedAt;
    std::function<bool(QPointF)> m_HitTest;
    std::array<QMetaObject::Connection, 2> m_ParentSizeWatch;
    QList<Component*> m_Components;
};

/// Ends a node and everything under it: their tasks and tweens stop, their components get OnDisable and OnDestroy,
/// and they leave the screen, all at once. The memory goes at the end of the frame, so a handler may destroy its own
/// view. Does nothing for none.
void Destroy(Node* node);
