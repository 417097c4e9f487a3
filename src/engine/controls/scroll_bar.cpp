/*
 * Turns a view's offset into a thumb on the track, and a drag of the thumb back into an offset.
 * The thumb's place is not stored: dragging calls ScrollTo, and the view's scrolled signal has it
 * worked out again.
 */
#include "engine/controls/scroll_bar.h"

#include "engine/assets/qml_types.h"

REGISTER_QML_TYPE(ScrollBar);

namespace {
constexpr qreal kShortestThumb = 40;
}

ScrollBar::ScrollBar(QQuickItem* parent) : Node(parent) {
    SetCatchesPointer(true);
    // Keeps a ScrollView around the bar from taking over the drag, as its filter passes by a child
    // that keeps the grab.
    setKeepMouseGrab(true);
    connect(this, &QQuickItem::widthChanged, this, &ScrollBar::thumbChanged);
    connect(this, &QQuickItem::heightChanged, this, &ScrollBar::thumbChanged);
}

void ScrollBar::SetView(ScrollView* view) {
    m_View = view;
    connect(view, &ScrollView::scrolled, this, &ScrollBar::thumbChanged);
    emit viewChanged();
    emit thumbChanged();
}

qreal ScrollBar::ThumbLength() const {
    if (!m_View || !m_View->IsScrollable()) return 0;
    return std::max(kShortestThumb, TrackLength() * m_View->ViewLength() / m_View->ContentLength());
}

qreal ScrollBar::ThumbStart() const {
    return ThumbLength() > 0 ? (TrackLength() - ThumbLength()) * m_View->Offset() / m_View->MaxOffset() : 0;
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    m_fGrip = m_View->Along(event->position()) - ThumbStart();
    // A press beside the thumb takes it by its middle, so it jumps to the pointer.
    if (m_fGrip < 0 || m_fGrip > ThumbLength()) m_fGrip = ThumbLength() / 2;
    mouseMoveEvent(event);
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event) {
    const qreal room = TrackLength() - ThumbLength();
    // With a room of 300, a largest offset of 1500 and a grip of 50, a pointer at 200 scrolls to
    // 750.
    if (room > 0) m_View->ScrollTo((m_View->Along(event->position()) - m_fGrip) / room * m_View->MaxOffset());
}
