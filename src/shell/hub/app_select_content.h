#pragma once

#include <QQmlComponent>

#include "engine/view/component.h"

class SelectContent;

/// Supplies the offline hub's buttons to the SelectContent beside it.
class AppSelectContent : public Component {
    Q_OBJECT

protected:
    void OnEnable() override;

private:
    void OnInitSingleButtons(Node* parent);

    VIEW_FIELD(QQmlComponent*, goSingleStart);
    VIEW_FIELD(QQmlComponent*, goSingleBattle);
    VIEW_FIELD(QQmlComponent*, goSingleRecordSmall);

    SelectContent* m_Content = nullptr;
};
