#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"
#include "foundation/widgets/y_button.h"

/// A switch for the number of games of a table.
class OpenRound : public Component {
    Q_OBJECT
    VIEW_FIELD(Label*, m_RoundOn);
    VIEW_FIELD(Label*, m_RoundOff);

public:
    void SetRound(int round);
    YButton* Button() const { return GetComponent<YButton>(); }
};
