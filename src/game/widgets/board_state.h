#pragma once

#include "engine/view/component.h"
#include "engine/view/picture.h"
#include "rules/ai/hints.h"

/// The hint over one square.
class BoardState : public Component {
    Q_OBJECT
    VIEW_FIELD(Picture*, m_StateImage);
    /// For CanMove, CannotMove and CanEat.
    VIEW_FIELD(QStringList, m_StateSprite);

public:
    BoardInfo State() const { return m_State; }
    void SetState(BoardInfo state);

private:
    BoardInfo m_State = BoardInfo::None;
};
