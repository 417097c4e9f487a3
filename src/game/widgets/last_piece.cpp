/*
 * Adds half the mark's own size to the corner to get its centre, shifted by -3 and 4.
 */
#include "game/widgets/last_piece.h"

#include "engine/assets/qml_types.h"

REGISTER_QML_TYPE(LastPiece);

void LastPiece::SetPosition(const QRectF& rect) {
    View()->SetAnchoredPosition({rect.x() - 3 + View()->width() / 2, rect.y() + 4 + View()->height() / 2});
}
