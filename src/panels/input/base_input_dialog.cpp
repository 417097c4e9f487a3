#include "panels/input/base_input_dialog.h"

#include "engine/view/screen.h"
#include "platform/state/managers.h"

void BaseInputDialog::Init(const QString& title, const QString& memo) {
    Init();
    m_Title->SetText(title);
    m_Memo->SetText(memo);
    connect(m_OK, &YButton::OnClick, this, &BaseInputDialog::OKBtnAction);
    connect(m_Cancel, &YButton::OnClick, this, &BaseInputDialog::CancelBtnAction);
}

void BaseInputDialog::Show() {
    BaseAlert::Show();
    ScaleIn(m_PanelRT);
}

void BaseInputDialog::OKBtnAction() {
    UMO::g_Sound->PlayOK();
    Result = EnteredText();
    Dismiss();
}

void BaseInputDialog::CancelBtnAction() {
    UMO::g_Sound->PlayCancel();
    Canceled = true;
    Dismiss();
}

void BaseInputDialog::Update() {
    const Screen& screen = Screen::Instance();
    if (screen.WentDown(Qt::Key_Return) || screen.WentDown(Qt::Key_Enter)) {
        OKBtnAction();
    } else if (screen.WentDown(Qt::Key_Escape)) {
        CancelBtnAction();
    }
}
