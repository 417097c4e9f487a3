#pragma once

#include "engine/controls/scroll_view.h"

/// The track of a scroll view's thumb, which can be dragged. A template draws the thumb from the two properties.
class ScrollBar : public Node {
    Q_OBJECT
    Q_PROPERTY(ScrollView* view MEMBER m_View WRITE SetView NOTIFY viewChanged REQUIRED)
    Q_PROPERTY(qreal thumbStart READ ThumbStart NOTIFY thumbChanged)
    Q_PROPERTY(qreal thumbLength READ ThumbLength NOTIFY thumbChanged)

public:
    explicit ScrollBar(QQuickItem* parent = nullptr);

signals:
    void viewChanged();
    void thumbChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetView(ScrollView* view);
    qreal TrackLength() const { return m_View->IsHorizontal() ? width() : height(); }
    qreal ThumbLength() const;
    qreal ThumbStart() const;

    ScrollView* m_View = nullptr;
    /// Where on the thumb the pointer holds it.
    qreal m_fGrip = 0;
};
