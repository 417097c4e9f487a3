#pragma once

#include "foundation/widgets/block_touch_panel.h"
#include "foundation/widgets/cell_pool.h"
#include "foundation/widgets/y_button.h"

/// A pop-up pick list. It reports one choice, or a tap outside it, and destroys itself.
class Spinner : public CellPool {
    Q_OBJECT

public:
    /// Gets -1 and no item when the list was closed without a choice.
    using Handler = std::function<void(int index, const QVariantMap* item)>;

    void Init(const QList<QVariantMap>& items, Handler onSelection = {});
    void ProvideData(Node* cell, int index) override;

protected:
    /// The item that a position in the scroll view shows.
    virtual int ToCellIndex(int group) const { return group; }
    void Start() override;

private:
    void Choose(int index);

    VIEW_FIELD(BlockTouchPanel*, m_Block);
    VIEW_FIELD(LoopScrollView*, m_Table);
    bool m_isBusy = false;
    QList<QVariantMap> m_Items;
    Handler m_OnSelection;
};

/// The component on the root of a spinner's cell.
class SpinnerCell : public Component {
    Q_OBJECT
    /// For a template that binds to the item instead of having a subclass show it.
    Q_PROPERTY(QVariantMap item MEMBER m_Item NOTIFY itemChanged)

public:
    virtual void UpdateCell(int index, const QVariantMap& item, std::function<void(int)> onSelection);
    virtual void OnTouched();

signals:
    void itemChanged();

protected:
    void Start() override;

private:
    VIEW_FIELD(YButton*, m_Cell);
    int m_Index = 0;
    QVariantMap m_Item;
    std::function<void(int)> m_OnSelection;
};
