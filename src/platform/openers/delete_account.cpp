/*
 * Asks the player to confirm the deletion of the account, turning the dialog's two callbacks into
 * one awaited answer.
 */
#include "platform/openers/delete_account.h"

#include "panels/member/delete_account_dialog.h"
#include "platform/popups.h"

Task<bool> UMO::ShowDeleteAccount(Node* parent) {
    return Popups::Ask<DeleteAccountDialog>("DeleteAccountDialog", parent, false, [](auto& dialog, auto answer) {
        dialog.InitDeleteAccount([answer] { answer.Set(true); }, [answer] { answer.Set(false); });
    });
}
