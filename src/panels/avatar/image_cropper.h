#pragma once

#include "engine/controls/crop_area.h"
#include "foundation/popup/alert_dialog.h"

/// The dialog in which the player chooses a square of a picture.
class ImageCropper : public AlertDialog {
    Q_OBJECT

public:
    static bool IsOpen() { return !FindAll<ImageCropper>().isEmpty(); }
    /// The chosen square at `side` by `side` pixels; a null image when the player backs out.
    static Task<QImage> Crop(Node* parent, const QImage& image, int side);

private:
    VIEW_FIELD(CropArea*, m_Area);
    VIEW_FIELD(YButton*, m_Cancel);
};
