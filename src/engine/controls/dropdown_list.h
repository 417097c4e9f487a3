#pragma once

#include <QQmlComponent>

#include "engine/controls/scroll_view.h"
#include "engine/view/component.h"

class Dropdown;

/// One line of an open dropdown.
class DropdownItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_Text NOTIFY contentChanged)
    Q_PROPERTY(bool chosen MEMBER m_isChosen NOTIFY contentChanged)

public:
    void Fill(const QString& text, bool isChosen);

signals:
    void contentChanged();

private:
    QString m_Text;
    bool m_isChosen = false;
};

/// The open list of a dropdown. Its view covers the canvas and catches the taps that miss the panel.
class DropdownList : public Component {
    Q_OBJECT

public:
    /// Lies under the dropdown, or over it where there is more room. Its height follows that of `m_Scroll`.
    VIEW_FIELD(Node*, m_Panel);
    VIEW_FIELD(ScrollView*, m_Scroll);
    /// Its root is a DropdownItem.
    VIEW_FIELD(QQmlComponent*, goItem);

    void Open(Dropdown* owner);

protected:
    void LateUpdate() override { Place(); }
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    void Place();

    Dropdown* m_Owner = nullptr;
};
