/*
 * Opens MenuPanel through Popups::Open, which runs Init with the types before showing it.
 */
#include "platform/openers/menu.h"

#include "panels/menu/menu_panel.h"
#include "platform/popups.h"

MenuPanel* UMO::ShowMenu(Node* parent, const QList<MenuType>& types) {
    return Popups::Open<MenuPanel>("MenuPanel", parent, [&](MenuPanel& menu) { menu.Init(types); });
}
