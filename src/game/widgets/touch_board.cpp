/*
 * Makes the view catch the pointer and forwards its presses as a signal.
 */
#include "game/widgets/touch_board.h"

#include "engine/assets/qml_types.h"

REGISTER_QML_TYPE(TouchBoard);

void TouchBoard::Awake() {
    View()->SetCatchesPointer(true);
    connect(View(), &Node::PointerDown, this, &TouchBoard::OnCoord);
}
