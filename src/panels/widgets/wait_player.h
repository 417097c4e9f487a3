#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"
#include "panels/widgets/user_icon.h"
#include "panels/widgets/user_level.h"

struct PlayerData;

/// One seat of the waiting room.
class WaitPlayer : public Component {
    Q_OBJECT
    VIEW_FIELD(Node*, m_Panel);
    VIEW_FIELD(Label*, m_Nickname);
    VIEW_FIELD(Label*, m_Point);
    VIEW_FIELD(Picture*, m_Master);
    VIEW_FIELD(UserIcon*, m_Icon);
    VIEW_FIELD(UserLevel*, m_Level);

public:
    /// No player leaves the seat empty.
    void UpdatePlayer(const PlayerData* player, bool isMaster);
    void UpdateTableHolder(bool isMaster);
};
