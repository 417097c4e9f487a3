/*
 * Declares a dialog that works through an AlertDialog component instead of deriving from it.
 * InitUserInfo initialises that component and fills the views, so it comes before Show.
 */
#pragma once

#include "engine/view/label.h"
#include "panels/records/record_table.h"
#include "panels/widgets/user_icon.h"
#include "panels/widgets/user_level.h"

class AlertDialog;

/// Another player's name, avatar, level and statistics.
class UserInfoDialog : public Component {
    Q_OBJECT

public:
    void InitUserInfo(int uid, const QString& name, int role, int level, const QList<RecordData>& lstRecord);
    void Show();

    AlertDialog* Base() const;

private:
    VIEW_FIELD(Label*, m_Nickname);
    VIEW_FIELD(UserIcon*, m_Icon);
    VIEW_FIELD(UserLevel*, m_Level);
    VIEW_FIELD(RecordTable*, m_Table);
};
