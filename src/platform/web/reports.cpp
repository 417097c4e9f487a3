/*
 * Fills a form with each report's own fields and leaves it to PostURL to add the common ones and
 * send it, dropping the task it returns.
 */
#include "platform/web/reports.h"

#include "foundation/device/native_manager.h"
#include "platform/web/http_task_umo.h"

void UMO::HttpReportRewardEvent(bool isOnline, const QString& ev) {
    WebForm form;
    HttpTask::AddParam(form, "online", isOnline);
    HttpTask::AddParam(form, "event", ev);
    HttpTaskUMO::PostURL("Common/Reward.php", std::move(form));
}

void UMO::HttpErrorLog(int type, const QString& data) {
    WebForm form;
    // The system's name, beside the number that the common fields send as "os".
    HttpTask::AddParam(form, "osn", NativeManager::GetOSName());
    HttpTask::AddParam(form, "type", type);
    HttpTask::AddParam(form, "data", data);
    HttpTaskUMO::PostURL("Common/ErrorLog.php", std::move(form));
}
