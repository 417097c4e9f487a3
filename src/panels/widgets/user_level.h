#pragma once

#include "engine/view/component.h"
#include "engine/view/picture.h"

/// A level badge. Its template starts with the large badge of level 1.
class UserLevel : public Component {
    Q_OBJECT
    VIEW_FIELD(Picture*, m_Level);

public:
    /// A level that has no badge shows the nearest one.
    void SetLevel(int level, bool isSmall);

    int Level() const { return m_iLevel; }
    bool Small() const { return m_isSmall; }

private:
    int m_iLevel = 1;
    bool m_isSmall = false;
};
