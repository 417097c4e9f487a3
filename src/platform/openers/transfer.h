#pragma once

class Node;

namespace UMO {

void ShowTransfer(Node* parent);

}  // namespace UMO
