/*
 * Converts the safe area into anchor fractions of the screen, and does so again whenever the area
 * changes.
 */
#include "foundation/widgets/safe_area_controller.h"

#include "engine/view/screen.h"

REGISTER_QML_TYPE(SafeAreaController);

void SafeAreaController::Update() {
    if (Screen::Instance().SafeArea() != m_LastSafeArea) Apply();
}

void SafeAreaController::Apply() {
    const Screen& screen = Screen::Instance();
    m_LastSafeArea = screen.SafeArea();
    // An empty area leaves the anchors alone until a different one is reported.
    if (m_LastSafeArea.isEmpty()) return;

    QPointF low = View()->AnchorMin();
    QPointF high = View()->AnchorMax();
    // Equal anchors mean a node that is not stretched on this axis. A left edge of 120 on a screen
    // 2400 wide gives 0.05.
    if (low.x() != high.x()) {
        low.setX(m_LastSafeArea.left() / screen.width());
        high.setX(m_LastSafeArea.right() / screen.width());
    }
    if (low.y() != high.y()) {
        low.setY(m_LastSafeArea.top() / screen.height());
        high.setY(m_LastSafeArea.bottom() / screen.height());
    }
    View()->SetAnchorMin(low);
    View()->SetAnchorMax(high);
}
