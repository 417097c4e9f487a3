/*
 * Opens the crop dialog as a question whose answer is an image; cancelling sets no answer, which
 * leaves the null image passed as the default.
 */
#include "panels/avatar/image_cropper.h"

#include "platform/popups.h"
#include "platform/state/managers.h"

REGISTER_QML_TYPE(ImageCropper);

Task<QImage> ImageCropper::Crop(Node* parent, const QImage& image, int side) {
    return Popups::Ask<ImageCropper>("CropDialog", parent, QImage(), [&](ImageCropper& dialog, auto answer) {
        dialog.Init();
        dialog.m_Area->SetImage(image);
        connect(dialog.m_Cancel, &YButton::OnClick, &dialog, [&dialog] {
            UMO::g_Sound->PlayCancel();
            dialog.Dismiss();
        });
        // This runs long after Crop has returned, so it holds copies of `side` and the area.
        connect(&dialog, &ImageCropper::OnPositive, &dialog, [area = dialog.m_Area, answer, side] {
            UMO::g_Sound->PlayOK();
            answer.Set(area->Crop(side));
        });
    });
}
