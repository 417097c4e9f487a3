#pragma once

#include "engine/view/component.h"

/// An explicit drawing order among siblings: a higher index is drawn later, and all after those that have none.
class SiblingIndexManager : public Component {
    Q_OBJECT
    Q_PROPERTY(int index MEMBER Index)

public:
    void Init(int index, bool updateImmediately);
    /// Orders the children of `parent`, or with `recursive` every active managed node at or below it.
    static void UpdateForParent(Node* parent, bool recursive);

    int Index = 0;
};
