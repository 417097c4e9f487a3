#pragma once

#include "panels/menu/menu_item.h"

/// Stands beside the MenuItem of an entry of the table's menu, and adds the two preferences of a game on this device.
class GameMenuItem : public Component {
    Q_OBJECT
    VIEW_FIELD(QString, m_IconSuperChariotOn);
    VIEW_FIELD(QString, m_IconSuperChariotOff);
    VIEW_FIELD(QString, m_IconShowPrisonerOn);
    VIEW_FIELD(QString, m_IconShowPrisonerOff);

public:
    /// The setting that an entry switches; empty for an entry that is no preference.
    static QString PreferenceOf(MenuType type);

    MenuItem* Item() const { return GetComponent<MenuItem>(); }
    void UpdateAppearance();
};
