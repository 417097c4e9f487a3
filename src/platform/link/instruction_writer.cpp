/*
 * Starts an instruction in the shared buffer, replacing the text of the one before it.
 */
#include "platform/link/instruction_writer.h"

#include "foundation/net/instruction_code.h"

void UMOServer::detail::BeginInstruction(int code) {
    constexpr int kInitialCapacity = 1024;
    InsBuilder.reserve(kInitialCapacity);
    InsBuilder.resize(0);  // Unlike clear(), this keeps the buffer.
    InsBuilder += YUtilNetwork::InsBin2Text(code);
}
