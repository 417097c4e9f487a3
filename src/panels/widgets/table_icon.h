#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"

/// A table's picture with its number.
class TableIcon : public Component {
    Q_OBJECT
    VIEW_FIELD(Picture*, m_TableIcon);
    VIEW_FIELD(QStringList, m_IconSprite);
    VIEW_FIELD(Label*, m_TableID);

public:
    void SetTableID(int id);
    /// An index without a picture changes nothing.
    void SetTableIcon(int index);
};
