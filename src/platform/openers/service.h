#pragma once

class Node;

namespace UMO {

/// Opens the customer-service form with the category `type` chosen; 0 is none.
void ShowService(Node* parent, int type);

}  // namespace UMO
