#pragma once

#include <QString>

/// What a device transfer does to this device's own data.
namespace TransferStore {

/// The whole store but for its cached pictures. Empty when it can't be read.
QString Dump();
/// Replaces the store with another device's dump, keeping this device's id. False, with the store unchanged, when the
/// dump is not whole and sound.
[[nodiscard]] bool Replay(const QString& dump);
/// Empties the store, once the `code` that leads back to it is on disk. False, with nothing changed, when it can't be
/// written there.
[[nodiscard]] bool GiveAway(const QString& code);

/// The code of the last GiveAway, for as long as the web service keeps it; else empty.
QString PublishedCode();
void ForgetCode();

}  // namespace TransferStore
