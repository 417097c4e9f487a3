/*
 * Forwards the pointer events of its node as its own signals and keeps that node stretched over
 * the screen. Update compares sizes each time and lays the node out only after a change.
 */
#include "foundation/widgets/block_touch_panel.h"

#include <QCursor>

#include "engine/view/camera.h"
#include "engine/view/picture.h"
#include "engine/view/screen.h"

REGISTER_QML_TYPE(BlockTouchPanel);

void BlockTouchPanel::Awake() {
    View()->SetCatchesPointer(true);
    View()->setCursor(Qt::ArrowCursor);
    connect(View(), &Node::PointerClick, this, &BlockTouchPanel::OnClick);
    connect(View(), &Node::PointerDown, this, &BlockTouchPanel::OnDown);
    connect(View(), &Node::PointerUp, this, &BlockTouchPanel::OnUp);
}

void BlockTouchPanel::Start() {
    if (auto* image = qobject_cast<Picture*>(View())) image->SetColor(QColor(0, 0, 0, 0));
}

void BlockTouchPanel::Update() {
    // The covered size starts out invalid, so the first update lays out the sheet as well.
    if (m_CoveredSize != Screen::Instance().size()) CoverScreen();
}

void BlockTouchPanel::CoverScreen() {
    m_CoveredSize = Screen::Instance().size();
    const ScaledCanvas* canvas = ScaledCanvas::Of(View());
    View()->SetPin(Node::Center);
    // Sizes are in canvas units: 1920 pixels at a canvas scale of 2 need a width of 960.
    View()->setSize(QSizeF(m_CoveredSize) / (canvas ? canvas->scale() : 1));
    View()->SetLocalPosition(View()->Parent()->ScreenToLocal(QRectF({}, m_CoveredSize).center()));
}
