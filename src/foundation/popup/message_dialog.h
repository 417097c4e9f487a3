#pragma once

#include "engine/view/label.h"
#include "foundation/popup/alert_dialog.h"

/// A dialog with one text, which is plain or a localized text reference.
class MessageDialog : public AlertDialog {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    void InitMessage(const QString& text, const FormatArgs& args = {}, const Action& positiveAction = {});
    void InitMessage(const QString& text, const Action& positiveAction) { InitMessage(text, {}, positiveAction); }
    void SetText(const QString& text, const FormatArgs& args = {});

private:
    VIEW_FIELD(Label*, m_Text);
};
