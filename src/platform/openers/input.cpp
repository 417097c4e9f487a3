/*
 * Asks for a line of text or digits and delivers it when the dialog closes. Both openers set up
 * their dialog and leave the answer to AnswerAtClosing; the default InputAnswer counts as
 * canceled.
 */
#include "platform/openers/input.h"

#include "panels/input/input_dialog.h"
#include "panels/input/input_digits_dialog.h"
#include "platform/popups.h"

namespace {

constexpr int kMaxDigits = 20;

void AnswerAtClosing(BaseInputDialog& dialog, const Completion<InputAnswer>& answer) {
    // Canceled and Result are read at dismissal, not now. As the connection's context, the dialog
    // also ends it, so the captured reference can't dangle.
    QObject::connect(&dialog, &BaseAlert::OnDismiss, &dialog,
                     [&dialog, answer] { answer.Set(InputAnswer{dialog.Canceled, dialog.Result}); });
}

}  // namespace

Task<InputAnswer> UMO::ShowInput(Node* parent, const QString& title, const QString& memo) {
    return Popups::Ask<InputDialog>("InputDialog", parent, InputAnswer(), [&](InputDialog& dialog, auto answer) {
        dialog.Init(title, memo);
        AnswerAtClosing(dialog, answer);
    });
}

Task<InputAnswer> UMO::ShowInputDigits(Node* parent, const QString& title, const QString& memo) {
    const auto init = [&](InputDigitsDialog& dialog, auto answer) {
        dialog.Init(title, memo);
        dialog.MaxLength = kMaxDigits;
        AnswerAtClosing(dialog, answer);
    };
    return Popups::Ask<InputDigitsDialog>("InputDigitsDialog", parent, InputAnswer(), init);
}
