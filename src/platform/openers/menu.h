#pragma once

#include <QList>

class MenuPanel;
class Node;
enum class MenuType : int;

namespace UMO {

/// Opens the settings menu with these entries. None when it can't be loaded.
MenuPanel* ShowMenu(Node* parent, const QList<MenuType>& types);

}  // namespace UMO
