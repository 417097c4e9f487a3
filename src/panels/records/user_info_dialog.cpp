/*
 * Fills the dialog with values the caller already holds and requests nothing itself. Opening it is
 * left to the AlertDialog component found through Base.
 */
#include "panels/records/user_info_dialog.h"

#include "foundation/popup/alert_dialog.h"

REGISTER_QML_TYPE(UserInfoDialog);

AlertDialog* UserInfoDialog::Base() const { return GetComponent<AlertDialog>(); }

void UserInfoDialog::InitUserInfo(int uid, const QString& name, int role, int level,
                                  const QList<RecordData>& lstRecord) {
    Base()->Init();
    m_Nickname->SetText(name);
    m_Icon->SetIcon(role, uid);
    m_Level->SetLevel(level, false);
    m_Table->Refill(lstRecord);
}

void UserInfoDialog::Show() { Base()->Show(); }
