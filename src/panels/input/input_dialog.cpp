#include "panels/input/input_dialog.h"

REGISTER_QML_TYPE(InputDialog);

void InputDialog::Show() {
    BaseInputDialog::Show();
    m_Input->BeginEditing();
}
