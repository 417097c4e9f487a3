/*
 * Opens ServiceDialog through Popups::Open, handing it the type before it is shown.
 */
#include "platform/openers/service.h"

#include "panels/service/service_dialog.h"
#include "platform/popups.h"

void UMO::ShowService(Node* parent, int type) {
    Popups::Open<ServiceDialog>("ServiceDialog", parent, [&](auto& dialog) { dialog.InitService(type); });
}
