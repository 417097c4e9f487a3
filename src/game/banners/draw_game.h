#pragma once

#include "foundation/widgets/y_button.h"
#include "game/banners/color_banner.h"

/// Asks the player to answer the rival's offer of a draw. It takes no answer while it fades out.
class DrawGame1 : public ColorBanner {
    Q_OBJECT
    VIEW_FIELD(YButton*, m_Accept);
    VIEW_FIELD(YButton*, m_Decline);

signals:
    void OnAccept();
    void OnDecline();

protected:
    void Awake() override;
};

/// Tells the player who offered a draw, and the observers, that the answer is awaited.
class DrawGame2 : public ColorBanner {
    Q_OBJECT
};
