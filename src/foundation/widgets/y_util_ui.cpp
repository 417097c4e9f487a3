/*
 * Greys a graphic or its whole subtree in a way that can be undone, and builds a backdrop camera.
 */
#include "foundation/widgets/y_util_ui.h"

#include "engine/view/camera.h"
#include "engine/view/component.h"
#include "engine/view/graphic.h"

namespace {

constexpr qreal kBackgroundDepth = -100;

}  // namespace

void YUtilUI::SetImageGrayscale(Graphic* image, bool grayscale, GreyedGraphics& restore, bool children) {
    if (!image) return;
    if (!grayscale) {
        // The list is emptied as it is read, so undoing twice does nothing; graphics destroyed
        // meanwhile have become null.
        for (Graphic* graphic : std::exchange(restore, {})) {
            if (graphic) graphic->SetGrayscale(false);
        }
        return;
    }
    for (Graphic* graphic : children ? image->GetAllInChildren<Graphic>() : QList{image}) {
        // This also keeps repeated calls from noting a graphic twice.
        if (graphic->IsGrayscale()) continue;
        graphic->SetGrayscale(true);
        restore += graphic;
    }
}

Camera* YUtilUI::CreateBGCamera() {
    auto* camera = new Camera;
    camera->setObjectName("BGCamera");
    camera->SetParent(Camera::Main()->parentItem());
    camera->setZ(kBackgroundDepth);
    camera->SetClearColor(Qt::black);
    return camera;
}
