#pragma once

#include <optional>

#include "engine/core/start_refusal.h"
#include "engine/core/task.h"

class Node;

/// A start that can't go on, told in the window in the system's language, for a player who started the game from a
/// menu and sees no terminal.
namespace Global {

/// The start was refused: the first scene tells why and ends the program, instead of going on. None takes that back.
void RefuseStart(std::optional<StartRefusal> refusal);
/// Why the start was refused, if it was.
const std::optional<StartRefusal>& StartRefused();
/// Completes when the player has closed the message.
Task<> ShowStartRefused(Node* parent, const StartRefusal& refusal);

}  // namespace Global
