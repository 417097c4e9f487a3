/*
 * Fills the dialog from the stored settings, writes each new choice back at once, and sends the
 * request for the table. Speed and mode have no members of their own: the request reads them from
 * the store, where the buttons have put them. Both ways out first raise OnClose, which tells the
 * waiting lobby whether a request was sent, and then dismiss the dialog; the IsDead checks keep a
 * second tap from doing so again.
 */
#include "shell/lobby/open_dialog.h"

#include "platform/link/instruction_writer.h"
#include "platform/link/umo_instruction.h"
#include "platform/link/umo_server.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "shell/session_texts.h"

REGISTER_QML_TYPE(OpenDialog);

namespace {

int StoredSpeed() { return UMO::GetInt("OpenSpeed", 1); }
int StoredMode() { return UMO::GetInt("OpenMode", 0); }

/// The lowest real stake, if there is one.
int FirstBetChoice(const QList<int>& bets) { return bets.size() > 1 && bets.first() == 0 ? 1 : 0; }

// An index outside the list leaves every button unchecked.
void CheckOnly(const QList<YButton*>& buttons, int index) {
    for (int each = 0; each < buttons.size(); ++each) buttons[each]->SetChecked(each == index);
}

/// The lobby's requests carry a flag as 1 or 0.
int Flag(const YButton* btn) { return btn->IsChecked() ? 1 : 0; }

}  // namespace

void OpenDialog::Init(int tid, const QList<int>& lstBet) {
    // This is the base's Init, which the using-declaration in the class keeps visible beside this
    // overload.
    Init();
    m_lstBet = lstBet;
    InitBets();
    InitChoice(m_Speed, &OpenDialog::ChangeOpenSpeed, StoredSpeed());
    InitChoice(m_Mode, &OpenDialog::ChangeOpenMode, StoredMode());
    InitOption(m_Observable, "OpenObservable", UMO::GetBool("DefaultObservable", true));
    InitOption(m_SuperChariot, "OpenSuperChariot", UMO::GetBool("DefaultSuperChariot", false));
    InitOption(m_ShowPrisoner, "OpenShowPrisoner", UMO::GetBool("DefaultShowPrisoner", false));

    connect(m_Note, &InputField::EndEdit, this, &OpenDialog::OnNoteEndEdit);
    connect(m_Password, &InputField::EndEdit, this, &OpenDialog::OnPasswordEndEdit);
    connect(m_OK, &YButton::OnClick, this, [this, tid] { OpenSession(tid); });
    connect(m_Cancel, &YButton::OnClick, this, &OpenDialog::GoBack);
}

void OpenDialog::InitBets() {
    QStringList options;
    for (const int bet : std::as_const(m_lstBet)) options += App::BetText(bet);
    m_Bet->SetOptions(options);
    m_OK->SetInteractable(!m_lstBet.isEmpty());

    // The stored choice may come from a server with a longer list.
    int chosen = UMO::GetInt("OpenBet", -1);
    // With bets 0, 100 and 500, a stored choice of 7 falls back to position 1, the stake of 100.
    // It is stored by hand here, because the dropdown is not connected yet.
    if (chosen < 0 || chosen >= m_lstBet.size()) {
        chosen = FirstBetChoice(m_lstBet);
        OnBetChanged(chosen);
    }
    m_Bet->SetValue(chosen);
    connect(m_Bet, &Dropdown::ValueChanged, this, &OpenDialog::OnBetChanged);
}

// Applying the stored choice through `change` checks its button and writes the same value back.
// The sound is left to the taps.
void OpenDialog::InitChoice(const QList<YButton*>& buttons, void (OpenDialog::*change)(int), int chosen) {
    (this->*change)(chosen);
    for (int index = 0; index < buttons.size(); ++index) {
        connect(buttons[index], &YButton::OnSwitch, this, [this, change, index] {
            UMO::g_Sound->PlayOK();
            (this->*change)(index);
        });
    }
}

void OpenDialog::InitOption(YButton* btn, const QString& key, bool lobbyDefault) {
    btn->SetChecked(UMO::GetBool(key, lobbyDefault));
    // Stores the state right away, so the lobby's default counts only until the dialog has first
    // been opened; from then on the key has a value of its own.
    OpenCheckChanged(btn, key);
    connect(btn, &YButton::OnSwitch, this, [this, btn, key] {
        UMO::g_Sound->PlayOK();
        OpenCheckChanged(btn, key);
    });
}

void OpenDialog::Show() {
    BaseAlert::Show();
    ScaleIn(m_BG);
}

void OpenDialog::GoBack() {
    if (IsDead()) return;
    UMO::g_Sound->PlayCancel();
    emit OnClose(false);
    Dismiss();
}

void OpenDialog::ChangeOpenSpeed(int index) {
    CheckOnly(m_Speed, index);
    UMO::SetInt("OpenSpeed", index);
}

void OpenDialog::ChangeOpenMode(int index) {
    CheckOnly(m_Mode, index);
    UMO::SetInt("OpenMode", index);
}

void OpenDialog::OpenCheckChanged(const YButton* btn, const QString& key) { UMO::SetBool(key, btn->IsChecked()); }

void OpenDialog::OnBetChanged(int value) { UMO::SetInt("OpenBet", value); }

// The cleaned text goes back into the field, because OpenSession sends what the field holds.
void OpenDialog::OnNoteEndEdit(const QString& value) { m_Note->SetText(App::CleanNote(value)); }

bool OpenDialog::OnPasswordEndEdit(const QString& value) {
    if (App::IsKeypadPassword(StripSeparators(value))) return true;
    m_Password->SetText("");
    // A field also loses the keyboard when the dialog goes.
    if (!IsDead()) Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", "OpenErrorPW"));
    return false;
}

void OpenDialog::OpenSession(int tid) {
    UMO::g_Sound->PlayOK();
    if (IsDead() || m_lstBet.isEmpty()) return;
    // Editing may not have ended. A refused password must not open a table that has none.
    OnNoteEndEdit(m_Note->Text());
    if (!OnPasswordEndEdit(m_Password->Text())) return;

    // The dropdown gives a position, not a stake: with bets 0, 100 and 500, position 2 sends 500.
    // The check for an empty list above keeps this lookup from running without bets.
    UMOServer::Send(UMOServer::Compose(UMOInstruction::LOBBY_SINGLE_OPENSESSION, tid, StoredMode(), Flag(m_Observable),
                                       Flag(m_SuperChariot), Flag(m_ShowPrisoner), m_lstBet[m_Bet->Value()],
                                       StoredSpeed(), m_Password->Text(), m_Note->Text()));
    emit OnClose(true);
    Dismiss();
}
