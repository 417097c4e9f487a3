#pragma once

#include <array>

class Node;

namespace YUtil {

/// The pixels between a screen object and the left, top, right and bottom edges of the content view, for laying a
/// native view over it.
std::array<int, 4> CalcMargins(const Node* node);

}  // namespace YUtil
