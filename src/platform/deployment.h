#pragma once

/// Sets up the envelope cipher and the signing key from the configuration. False when a value is missing or has the
/// wrong form, the game-server link's values included; the log then names its key.
[[nodiscard]] bool LoadDeploymentKeys();
