#pragma once

#include "engine/view/component.h"
#include "engine/view/picture.h"
#include "foundation/widgets/y_button.h"

/// The button of one game server.
class ServerButton : public Component {
    Q_OBJECT
    /// These two belong to the normal, the pressed and the disabled look, in that order.
    VIEW_FIELD(QList<Picture*>, m_Title);
    VIEW_FIELD(QList<Node*>, m_Full);
    /// The art of each kind of server, as it lies and when pressed.
    VIEW_FIELD(QStringList, m_ServerImage1);
    VIEW_FIELD(QStringList, m_ServerImage2);

public:
    void InitServerButton(int id, bool isFull);
    YButton* Button() const { return GetComponent<YButton>(); }
};
