#pragma once

#include "engine/controls/input_field.h"
#include "panels/input/base_input_dialog.h"

/// Asks for a line of free text.
class InputDialog : public BaseInputDialog {
    Q_OBJECT

public:
    /// The field takes the keyboard at once.
    void Show() override;

private:
    QString EnteredText() const override { return m_Input->Text(); }

    VIEW_FIELD(InputField*, m_Input);
};
