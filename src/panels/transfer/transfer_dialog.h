#pragma once

#include "engine/controls/input_field.h"
#include "engine/view/label.h"
#include "foundation/popup/alert_dialog.h"
#include "scenes/base/busy_hold.h"

/// Moves the on-device record to another device: the old one publishes it under a code, and the new one recovers it
/// with that code. Either then starts afresh.
class TransferDialog : public AlertDialog {
    Q_OBJECT

public:
    /// Takes the place of Init.
    void InitTransfer();

private:
    void ShowCode(const QString& code);
    void OnCodeChanged(const QString& code);

    Task<> PublishBtnAction();
    Task<> HttpPublish(BusyHold busy);
    Task<> RecoverBtnAction();
    Task<> HttpRecover(BusyHold busy);
    void CloseBtnAction();

    VIEW_FIELD(YButton*, m_Publish);
    VIEW_FIELD(YButton*, m_Recover);
    VIEW_FIELD(Label*, m_Code);
    VIEW_FIELD(InputField*, m_InputCode);

    QString m_strCode;
};
