#pragma once

#include <QSize>
#include <QString>

#include "foundation/config/insets.h"

/// What the layers above tell the library, at start-up and whenever the window changes.
namespace YLibConfig {

/// Downloaded pictures go through the picture cache.
inline bool g_isUseCache = false;
/// The reference resolution of the canvas.
inline QSizeF g_BaseResolution{0, 0};
/// In pixels.
inline QSize g_ContentViewSize{0, 0};
/// The program draws under the system bars.
inline bool g_isEdgeToEdge = false;
inline bool g_isSystemBarsVisible = false;
inline Insets g_SystemBarsInsets;
inline Insets g_DisplayCutoutInsets;
/// The tables of localized texts and pictures that apply where a reference names none.
inline QString g_LocalizedStringTable = "Text";
inline QString g_LocalizedAssetTable;

}  // namespace YLibConfig
