/*
 * Registers the statistics table as a type for QML.
 */
#include "panels/records/record_table.h"

REGISTER_QML_TYPE(RecordTable);
