#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"
#include "foundation/widgets/text_outline.h"

/// One option line of the waiting room: a text, or a switch with its caption.
class WaitOption : public Component {
    Q_OBJECT
    VIEW_FIELD(Label*, m_Text);
    VIEW_FIELD(Picture*, m_SwitchImage);
    /// Off, then on.
    VIEW_FIELD(QStringList, m_SwitchSprite);
    VIEW_FIELD(Label*, m_SwitchText);
    VIEW_FIELD(TextOutline*, m_SwitchOutline);

public:
    void SetText(const QString& text);
    void SetSwitch(bool onOff, const QString& text);

private:
    void ShowAsSwitch(bool isSwitch);
};
