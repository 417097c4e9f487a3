/*
 * Sets a table's number and picture independently, checking the picture's index against the list.
 */
#include "panels/widgets/table_icon.h"

REGISTER_QML_TYPE(TableIcon);

void TableIcon::SetTableID(int id) { m_TableID->SetText(QString::number(id)); }

void TableIcon::SetTableIcon(int index) {
    if (index >= 0 && index < m_IconSprite.size()) m_TableIcon->SetSprite(m_IconSprite[index]);
}
