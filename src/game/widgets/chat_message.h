#pragma once

#include "engine/tween/tween.h"
#include "engine/view/component.h"
#include "engine/view/label.h"

/// A speech bubble.
class ChatMessage : public Component {
    Q_OBJECT
    VIEW_FIELD(Label*, m_Text);

public:
    /// Shows `text` as it is for a few seconds, in place of what the bubble shows.
    void Show(const QString& text);

private:
    Tween m_Sequence;
};
