/*
 * Fills an AlertDialog with its text and an optional OK handler.
 */
#include "foundation/popup/message_dialog.h"

#include "foundation/text/extensions_localization.h"

REGISTER_QML_TYPE(MessageDialog);

void MessageDialog::InitMessage(const QString& text, const FormatArgs& args, const Action& positiveAction) {
    // Init is called here, so callers of InitMessage need not call it themselves before Show.
    Init();
    SetText(text, args);
    if (positiveAction) connect(this, &AlertDialog::OnPositive, this, positiveAction);
}

void MessageDialog::SetText(const QString& text, const FormatArgs& args) {
    ExtensionsLocalization::SetTextOrReference(m_Text, text, args);
}
