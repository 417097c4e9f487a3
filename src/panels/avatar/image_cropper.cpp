#include "panels/avatar/image_cropper.h"

#include "platform/popups.h"

REGISTER_QML_TYPE(ImageCropper);

Task<QImage> ImageCropper::Crop(Node* parent, const QImage& image, int side) {
    return Popups::Ask<ImageCropper>("CropDialog", parent, QImage(), [&](ImageCropper& dialog, auto answer) {
        dialog.Init();
        dialog.m_Area->SetImage(image);
        connect(dialog.m_Cancel, &YButton::OnClick, &dialog, &ImageCropper::Dismiss);
        connect(&dialog, &ImageCropper::OnPositive, &dialog,
                [area = dialog.m_Area, answer, side] { answer.Set(area->Crop(side)); });
    });
}
