#pragma once

#include <QList>
#include <QPointer>

class Camera;
class Graphic;

namespace YUtilUI {

/// The graphics that were greyed, and that get their colours back.
using GreyedGraphics = QList<QPointer<Graphic>>;

/// Greys `image`, and with `children` all under it, noting them in `restore`; or takes the grey off what `restore`
/// holds. What was grey by itself stays grey.
void SetImageGrayscale(Graphic* image, bool grayscale, GreyedGraphics& restore, bool children);

/// A camera that paints the screen black behind the active scene, and ends with it.
Camera* CreateBGCamera();

}  // namespace YUtilUI
