#pragma once

#include "game/banners/color_banner.h"

/// Tells everybody at the table which side has given up.
class Surrender : public ColorBanner {
    Q_OBJECT
};
