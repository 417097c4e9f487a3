/*
 * Turns one line into plain text or a captioned switch by activating the views of one form and
 * hiding those of the other.
 */
#include "panels/widgets/wait_option.h"

#include "foundation/util/numbers.h"

REGISTER_QML_TYPE(WaitOption);

void WaitOption::SetText(const QString& text) {
    ShowAsSwitch(false);
    m_Text->SetText(text);
}

void WaitOption::SetSwitch(bool onOff, const QString& text) {
    ShowAsSwitch(true);
    // The bool serves as the index: false takes sprite 0, true sprite 1.
    m_SwitchImage->SetSprite(m_SwitchSprite[onOff]);
    m_SwitchText->SetText(text);
    m_SwitchText->SetColor(YUtil::RGB(onOff ? 0x7FF5FF : 0xFFB9B9));
    m_SwitchOutline->SetOutlineColor(YUtil::RGB(onOff ? 0x0047FF : 0xD10000));
}

void WaitOption::ShowAsSwitch(bool isSwitch) {
    m_Text->SetActive(!isSwitch);
    m_SwitchImage->SetActive(isSwitch);
    m_SwitchText->SetActive(isSwitch);
}
