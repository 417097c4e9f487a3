/*
 * Turns the "record" member of web replies into rows for rankings and statistics. Both fetchers
 * add to the caller's list without clearing it, so the rows of several replies can be gathered in
 * one list.
 */
#include "platform/player/rank_data.h"

using namespace Extensions;

namespace {

RankData ParseRankRecord(const Json& row) {
    return {.isMe = SafeBool(row, "me"),
            .iRole = SafeInt(row, "icon"),
            .iLevel = SafeInt(row, "level"),
            .strUID = SafeString(row, "uid"),
            .strNo = SafeString(row, "no"),
            .strName = SafeString(row, "name"),
            .strValue = SafeString(row, "value")};
}

}  // namespace

void UMO::FetchRankData(const Json& reply, QList<RankData>& rows) {
    const Json& record = Member(reply, "record");
    // A reply may carry a single row as a plain object instead of an array.
    if (record.is_object()) rows += ParseRankRecord(record);
    if (!record.is_array()) return;
    for (const Json& entry : record) {
        const RankData row = ParseRankRecord(entry);
        // Index 0 is the front of the whole list, ahead of rows from earlier replies: A, B plus
        // the entries C, me, D gives me, A, B, C, D.
        rows.insert(row.isMe ? 0 : rows.size(), row);
    }
}

void UMO::FetchRecordData(const Json& reply, QList<RecordData>& rows) {
    const Json& record = Member(reply, "record");
    if (!record.is_array()) return;
    for (const Json& entry : record) rows += RecordData{SafeString(entry, "name"), SafeString(entry, "value")};
}
