#pragma once

#include "platform/managers/bg_manager.h"

/// The garden by day, in the evening and at night.
class AppBG : public BGManager {
    Q_OBJECT

public:
    VIEW_FIELD(QStringList, m_BG);

    Sprite GetBG(int index) const override;
};
