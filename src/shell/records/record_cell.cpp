/*
 * Fills one row of the statistics table from a name and a value that both arrive as text. The name
 * picks the localized caption and also decides how the value is formatted.
 */
#include "shell/records/record_cell.h"

#include "engine/assets/localization.h"
#include "engine/assets/qml_types.h"
#include "foundation/util/numbers.h"
#include "platform/player/time_texts.h"

REGISTER_QML_TYPE(RecordCell);

namespace {

QString ValueText(const RecordData& row) {
    if (row.strName == "TotalTime") return UMO::FormatTotalTime(YUtil::StrToI(row.strValue));
    // Rates arrive as fractions of 1, so "0.375" is shown as 37.5 percent.
    if (row.strName == "WinRate" || row.strName == "DrawRate") return Format(u"{0:P1}", {YUtil::StrToF(row.strValue)});
    return row.strValue;
}

}  // namespace

void RecordCell::UpdateCell(YTable<RecordData>* /*table*/, int index, const RecordData& data) {
    // Set for both outcomes, so a cell that is given another index also loses its stripe.
    m_BG->SetActive(index % 2 == 1);
    // The web service may send rows that this version has no name for.
    if (const TableEntry name{"RecordName", data.strName}; Localization::Instance().HasText(name)) {
        m_RecName->SetLocalized(name);
    } else {
        m_RecName->SetText(data.strName);
    }
    m_RecValue->SetText(ValueText(data));
}
