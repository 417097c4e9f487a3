/*
 * Opens the exchange dialog with the given offers and returns it at once, without waiting for a
 * choice.
 */
#include "platform/openers/exchange.h"

#include "panels/exchange/exchange_dialog.h"
#include "platform/popups.h"

ExchangeDialog* UMO::ShowExchange(Node* parent, const QList<ExchangeData>& lstExchange) {
    return Popups::Open<ExchangeDialog>("ExchangeDialog", parent,
                                        [&](auto& dialog) { dialog.InitExchange(lstExchange); });
}
