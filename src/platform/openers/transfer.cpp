/*
 * Opens TransferDialog; Popups::Create invokes the member pointer InitTransfer on the new dialog.
 */
#include "platform/openers/transfer.h"

#include "panels/transfer/transfer_dialog.h"
#include "platform/popups.h"

void UMO::ShowTransfer(Node* parent) {
    Popups::Open<TransferDialog>("TransferDialog", parent, &TransferDialog::InitTransfer);
}
