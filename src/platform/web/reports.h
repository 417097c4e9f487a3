#pragma once

#include <QString>

/// Reports to the web service. Nothing waits for them, and one that fails is lost.
namespace UMO {

void HttpReportRewardEvent(bool isOnline, const QString& ev);
void HttpErrorLog(int type, const QString& data);

}  // namespace UMO
