#pragma once

#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "foundation/popup/base_alert.h"
#include "foundation/popup/i_back.h"
#include "foundation/widgets/y_button.h"

/// Asks for the settings of a new table and requests it. Every choice but the note and the password is stored as it
/// is made, and offered again the next time.
class OpenDialog : public BaseAlert, public IBack {
    Q_OBJECT

public:
    void Init(int tid, const QList<int>& lstBet);
    void Show() override;
    void Dismiss() override { ScaleOut(m_BG); }
    void GoBack() override;

    void OpenSession(int tid);
    void ChangeOpenSpeed(int index);
    void ChangeOpenMode(int index);
    void OpenCheckChanged(const YButton* btn, const QString& key);
    void OnBetChanged(int value);
    void OnNoteEndEdit(const QString& value);
    /// False when the password was refused and its field emptied.
    bool OnPasswordEndEdit(const QString& value);

signals:
    /// Raised once.
    void OnClose(bool isRequested);

private:
    using BaseAlert::Init;

    void InitBets();
    void InitChoice(const QList<YButton*>& buttons, void (OpenDialog::*change)(int), int chosen);
    void InitOption(YButton* btn, const QString& key, bool lobbyDefault);

    VIEW_FIELD(Picture*, m_BG);
    VIEW_FIELD(Dropdown*, m_Bet);
    VIEW_FIELD(QList<YButton*>, m_Speed);
    VIEW_FIELD(QList<YButton*>, m_Mode);
    VIEW_FIELD(YButton*, m_Observable);
    VIEW_FIELD(YButton*, m_SuperChariot);
    VIEW_FIELD(YButton*, m_ShowPrisoner);
    VIEW_FIELD(InputField*, m_Note);
    VIEW_FIELD(InputField*, m_Password);
    VIEW_FIELD(YButton*, m_OK);
    VIEW_FIELD(YButton*, m_Cancel);
    QList<int> m_lstBet;
};
