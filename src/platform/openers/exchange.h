#pragma once

#include <QList>

#include "platform/state/records.h"

class ExchangeDialog;
class Node;

namespace UMO {

/// Needs at least one offer. None when the dialog can't be opened.
ExchangeDialog* ShowExchange(Node* parent, const QList<ExchangeData>& lstExchange);

}  // namespace UMO
