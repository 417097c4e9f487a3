#pragma once

#include "engine/core/task.h"
#include "foundation/store/store_fault.h"

class Node;

/// Tells the player, in the window, what is wrong with the store.
namespace Global {

/// Why the store can't be opened, which ends the start: completes when the player has closed the message.
Task<> ShowStoreUnopened(Node* parent, const StoreFault& fault);
/// From now on, a write that the store refuses is told in a message on whatever scene is shown, once for each time
/// the store tells it (see SQLite::RefusedWrites). A message that goes with its scene before it was closed is shown
/// again on the next. A change of settings that can't be kept is told likewise, once.
void WatchStore();
/// A write that the store refused is being told: its message is open, or is on its way to the screen.
bool IsTellingRefusedWrite();

}  // namespace Global
