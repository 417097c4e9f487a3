/*
 * Makes the banner available to QML; all its behaviour comes from ColorBanner.
 */
#include "game/banners/surrender.h"

REGISTER_QML_TYPE(Surrender);
