/*
 * Provides a table of integers whose cells show their value as text, registered for use from QML.
 */
#include "support/number_table.h"

REGISTER_QML_TYPE(NumberTable);
REGISTER_QML_TYPE(NumberCell);

void NumberCell::UpdateCell(YTable<int>* /*table*/, int /*index*/, const int& value) {
    qobject_cast<Label*>(View())->SetText(QString::number(value));
}
