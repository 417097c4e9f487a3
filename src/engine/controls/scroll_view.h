#pragma once

#include "engine/tween/tween.h"
#include "engine/view/node.h"

/// A window on content that is longer than it, along one axis. It follows the wheel and a drag, which it takes over
/// from a button inside it, and glides on after a fling.
class ScrollView : public Node {
    Q_OBJECT
    Q_PROPERTY(bool horizontal MEMBER m_isHorizontal NOTIFY horizontalChanged)
    /// The node that moves. It is as broad as the view less the gutter.
    Q_PROPERTY(Node* content READ Content CONSTANT)
    Q_PROPERTY(qreal contentLength MEMBER m_fContentLength NOTIFY contentLengthChanged)
    /// Room at the side that is kept free for a scroll bar.
    Q_PROPERTY(qreal gutter MEMBER m_fGutter NOTIFY gutterChanged)
    Q_PROPERTY(bool scrollable READ IsScrollable NOTIFY scrolled)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    Node* Content() const { return m_Content; }
    bool IsHorizontal() const { return m_isHorizontal; }
    qreal ViewLength() const { return m_isHorizontal ? width() : height(); }
    qreal ContentLength() const { return m_fContentLength; }
    void SetContentLength(qreal length);

    /// How far the content has been scrolled from its start.
    qreal Offset() const { return m_fOffset; }
    qreal MaxOffset() const { return std::max(0.0, m_fContentLength - ViewLength()); }
    bool IsScrollable() const { return MaxOffset() >= 1; }
    void ScrollTo(qreal offset);
    /// Scrolls as little as it takes to show that stretch of the content.
    Q_INVOKABLE void reveal(qreal start, qreal length);

    /// The coordinate of an item's point that counts along the scrolling axis.
    qreal Along(QPointF point) const { return m_isHorizontal ? point.x() : point.y(); }

signals:
    void horizontalChanged();
    void contentLengthChanged();
    void gutterChanged();
    /// The offset or one of the lengths has changed.
    void scrolled();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Drag {
        qreal pressedAt = 0;
        qreal offsetAtPress = 0;
        bool isMoving = false;
        /// In units a second, as last measured.
        qreal speed = 0;
        qreal measuredOffset = 0;
        double measuredAt = 0;
    };

    void Refit();
    void MoveContent(qreal offset);
    void GlideTo(qreal offset, double seconds);
    qreal PointerAt(const QMouseEvent* event) const;
    /// Whether the pointer has gone far enough to be a drag.
    bool FollowPointer(const QMouseEvent* event);

    Node* m_Content;
    bool m_isHorizontal = false;
    qreal m_fContentLength = 0;
    qreal m_fGutter = 0;
    qreal m_fOffset = 0;
    Drag m_Drag;
    Tween m_Glide;
    qreal m_fGlideTarget = 0;
};
