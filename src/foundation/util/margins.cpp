/*
 * Turns a node's screen rectangle into whole-pixel distances from the edges of the content view.
 */
#include "foundation/util/margins.h"

#include <cmath>

#include "engine/view/node.h"
#include "foundation/config/lib_config.h"

std::array<int, 4> YUtil::CalcMargins(const Node* node) {
    using namespace YLibConfig;
    QRectF rect = node->ScreenRect();
    if (g_isSystemBarsVisible && g_isEdgeToEdge) rect.translate(0, g_SystemBarsInsets.bottom);

    // Screen y grows upwards, so QRectF's top is the lower edge. In a view 2000 high, a node from
    // 100 to 500 has a top margin of 1500 and a bottom one of 100.
    const qreal lowerEdge = rect.top();
    const qreal upperEdge = rect.bottom();
    const auto halfToEven = [](qreal pixels) { return static_cast<int>(std::lrint(pixels)); };
    return {halfToEven(rect.left()), halfToEven(g_ContentViewSize.height() - upperEdge),
            halfToEven(g_ContentViewSize.width() - rect.right()), halfToEven(lowerEdge)};
}
