/*
 * Passes the clicks of the two buttons on as signals, but only while the banner counts as shown.
 */
#include "game/banners/draw_game.h"

REGISTER_QML_TYPE(DrawGame1);
REGISTER_QML_TYPE(DrawGame2);

void DrawGame1::Awake() {
    connect(m_Accept, &YButton::OnClick, this, [this] {
        if (IsShown()) emit OnAccept();
    });
    connect(m_Decline, &YButton::OnClick, this, [this] {
        if (IsShown()) emit OnDecline();
    });
}
