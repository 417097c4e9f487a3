#pragma once

#include "engine/view/label.h"
#include "panels/menu/menu_panel.h"
#include "panels/widgets/table_icon.h"

/// The menu at the table: a line about the table over one row of entries, sliding up from the lower edge.
class GameMenuPanel : public MenuPanel {
    Q_OBJECT
    VIEW_FIELD(TableIcon*, m_Icon);
    VIEW_FIELD(Label*, m_Info);

public:
    using MenuPanel::Init;
    /// `tableStyle` counts from 1.
    void Init(int tableID, int tableStyle, const QString& info, const QList<MenuType>& types);

protected:
    void MakeItems(const QList<MenuType>& types) override;
    void DismissAction() override;
    void OnMenu(MenuType type, MenuItem* item) override;

private:
    void CenterInfo();
};
