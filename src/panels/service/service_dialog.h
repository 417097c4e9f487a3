#pragma once

#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "engine/view/picture.h"
#include "foundation/widgets/y_button.h"
#include "scenes/base/busy_hold.h"

class AlertDialog;

/// A message to the operator: a category, a contact address, a text and perhaps a picture. An access code in place
/// of the address shows diagnostics instead.
class ServiceDialog : public Component {
    Q_OBJECT

public:
    void InitService(int type);
    void Show();

    AlertDialog* Base() const;

private:
    void OnTypeValueChanged(int type);
    void OnContactChanged(const QString& contact);
    void OnContentChanged(const QString& content);
    void CheckSendInteractable();
    /// The key of the text that names the first thing missing from the form; empty when nothing is.
    QString MissingEntry() const;
    /// Whether the contact is an access code.
    bool CheckEaster(bool isShow) const;

    Task<> SendBtnAction();
    Task<> HttpService(BusyHold busy);
    Task<> CloseBtnAction();

    Task<> AttachBtnAction();
    void OnAttachFileLoaded(const QByteArray& data);
    void TrashBtnAction();
    void SetAttachment(const QByteArray& data, const QImage& preview);

    VIEW_FIELD(YButton*, m_Close);
    VIEW_FIELD(Dropdown*, m_Type);
    VIEW_FIELD(InputField*, m_Contact);
    VIEW_FIELD(InputField*, m_Content);
    VIEW_FIELD(YButton*, m_Attach);
    VIEW_FIELD(YButton*, m_Change);
    VIEW_FIELD(YButton*, m_Trash);
    VIEW_FIELD(Picture*, m_Image);

    YButton* m_Send = nullptr;
    QString m_strContact;
    QString m_strContent;
    /// The picture's file, as it was read.
    QByteArray m_AttachData;
};
