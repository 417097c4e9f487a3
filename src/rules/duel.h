#pragma once

#include <array>

/// A pick in the duel for the first move. Each force beats the one before it, and the soldier beats the general.
enum class Force { None, Soldier, Chariot, General };

/// The forces that can be picked, in the order of their buttons.
inline constexpr std::array s_Force{Force::Soldier, Force::Chariot, Force::General};

constexpr bool IsPickable(Force force) { return force >= Force::Soldier && force <= Force::General; }

constexpr bool Beats(Force force, Force other) {
    return force == Force::Soldier ? other == Force::General : int(force) == int(other) + 1;
}

Force RandForce();
/// One of the two forces that are not `force`, by the toss of a coin.
Force RandOtherForce(Force force);
