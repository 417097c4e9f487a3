#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"

/// A short message that rises and removes itself. It is no popup: the pointer and the back key pass it by.
class Toast : public Component {
    Q_OBJECT

public:
    /// `text` is plain or a localized text reference; `duration` is in seconds.
    void Init(const QString& text, const FormatArgs& args, double duration);
    void Init(const QString& text, double duration) { Init(text, {}, duration); }
    void SetText(const QString& text, const FormatArgs& args = {});

private:
    void Start() override;

    VIEW_FIELD(Label*, m_Text);
    double m_fDuration = 1;
};
