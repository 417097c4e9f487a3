#pragma once

#include <QQmlComponent>

#include "engine/controls/loop_scroll_view.h"
#include "engine/view/component.h"

/// Lends a recycling scroll view copies of `goCell`. Idle ones wait, inactive, under this component's view.
class CellPool : public Component, public CellSource {
    Q_OBJECT

public:
    VIEW_FIELD(QQmlComponent*, goCell);

    Node* GetObject(int index) final;
    /// Throws if the cell is in the pool already.
    void ReturnObject(Node* cell) final;

private:
    QList<Node*> m_Pool;
};
