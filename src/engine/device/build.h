#pragma once

#include <QString>

namespace Build {

/// Hex digits that change whenever the program or its packaged assets do.
QString Identifier();
/// A build for developers, not the optimized one that players get.
bool IsDevelopment();

}  // namespace Build
