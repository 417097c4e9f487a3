/*
 * Opens UserInfoDialog for one player. The lambda can capture the arguments by reference because
 * Popups::Create runs it before ShowUserInfo returns.
 */
#include "platform/openers/user_info.h"

#include "panels/records/user_info_dialog.h"
#include "platform/popups.h"

void UMO::ShowUserInfo(Node* parent, int uid, const QString& name, int role, int level,
                       const QList<RecordData>& lstRecord) {
    Popups::Open<UserInfoDialog>("UserInfoDialog", parent,
                                 [&](auto& dialog) { dialog.InitUserInfo(uid, name, role, level, lstRecord); });
}
