/*
 * Looks up icons by role, with entry 0 as the fallback.
 */
#include "platform/managers/icon_manager.h"

REGISTER_QML_TYPE(IconManager);

Sprite IconManager::GetIcon(int role) const { return m_Icon.value(role, m_Icon.value(0)); }
