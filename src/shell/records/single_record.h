#pragma once

#include <QList>

#include "engine/net/form.h"
#include "foundation/config/json.h"
#include "platform/player/rank_data.h"

/// The counters that the games on this device have left in the settings.
namespace SingleRecord {

/// No game against the computer has been finished.
bool IsEmpty();
/// The statistics, as the member centre lists them.
QList<RecordData> Rows();
/// Appends every counter under the name that the web service knows it by.
void AddCounters(WebForm& form);
/// Stores the counters that a reply of the web service holds, and keeps the others.
void StoreCounters(const Json& reply);

}  // namespace SingleRecord
