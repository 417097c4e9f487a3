#pragma once

#include <QList>

#include "foundation/config/json.h"

/// One row of a ranking.
struct RankData {
    bool isMe = false;
    int iRole = 0;
    int iLevel = 0;
    QString strUID;
    QString strNo;
    QString strName;
    /// As the web service sent it; `UMO::s_ParseRecordFormatDelegate` makes it fit to show.
    QString strValue;
};

/// One row of a player's statistics.
struct RecordData {
    QString strName;
    QString strValue;
};

namespace UMO {

/// Adds a ranking reply's rows to `rows`: the user's own at the front, the others at the end.
void FetchRankData(const Json& reply, QList<RankData>& rows);
/// Appends a statistics reply's rows to `rows`.
void FetchRecordData(const Json& reply, QList<RecordData>& rows);

}  // namespace UMO
