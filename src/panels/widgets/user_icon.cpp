/*
 * Keeps role and user id for the getters and sets the picture from them.
 */
#include "panels/widgets/user_icon.h"

#include "platform/player/avatars.h"

REGISTER_QML_TYPE(UserIcon);

void UserIcon::SetIcon(int role, int userID) {
    m_iRole = role;
    m_iUserID = userID;
    UMO::SetRoleIcon(m_Icon, role, userID);
}
