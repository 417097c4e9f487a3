#pragma once

#include "engine/assets/sprite.h"
#include "foundation/single_instance.h"

/// The avatar icons by role id.
class IconManager : public Component, public SingleInstance<IconManager> {
    Q_OBJECT

public:
    VIEW_FIELD(QStringList, m_Icon);
    VIEW_FIELD(QString, m_IconUpload);

    /// The computer's icon for an id outside the table.
    Sprite GetIcon(int role) const;
    /// Stands for an uploaded picture that is not at hand.
    Sprite GetIconUpload() const { return m_IconUpload; }

protected:
    void Awake() override { BecomeInstance(); }
};
