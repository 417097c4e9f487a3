#pragma once

#include <QString>

namespace UMOServer {

/// Handles a received frame at once if it is the platform's, and queues it for its scene otherwise.
void DispatchInstruction(const QString& frame);

}  // namespace UMOServer
