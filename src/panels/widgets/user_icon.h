#pragma once

#include "engine/view/component.h"
#include "engine/view/picture.h"
#include "foundation/widgets/y_button.h"
#include "platform/roles/umo_role.h"

/// A player's avatar.
class UserIcon : public Component {
    Q_OBJECT
    VIEW_FIELD(Picture*, m_Icon);
    VIEW_FIELD(YButton*, m_Button);

public:
    /// An uploaded picture is shown when it has arrived.
    void SetIcon(int role, int userID);

    YButton* Button() const { return m_Button; }
    int Role() const { return m_iRole; }
    int UserID() const { return m_iUserID; }

private:
    int m_iRole = UMORole::IdUpload;
    int m_iUserID = 0;
};
