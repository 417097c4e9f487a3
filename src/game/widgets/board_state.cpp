/*
 * Shows a square's hint; None hides the picture and has no sprite, so value 1 takes sprite 0.
 */
#include "game/widgets/board_state.h"

#include "engine/assets/qml_types.h"

REGISTER_QML_TYPE(BoardState);

void BoardState::SetState(BoardInfo state) {
    m_State = state;
    m_StateImage->SetActive(state != BoardInfo::None);
    if (state != BoardInfo::None) m_StateImage->SetSprite(m_StateSprite.at(static_cast<int>(state) - 1));
}
