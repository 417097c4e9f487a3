#pragma once

#include <QStringList>

/// Whole instruction texts that wait for their consumer: `append` to add one, `takeFirst` to take the oldest.
namespace UMOServer {

/// The table's requests to the rules engine in a game on this device. The link never touches it.
inline QStringList InstructionPoolServer;
inline QStringList InstructionPoolLobby;
/// Filled by the link, or by the rules engine in a game on this device.
inline QStringList InstructionPoolGame;
/// What must not wait behind the board's animations, such as chat.
inline QStringList InstructionPoolGameInstant;

}  // namespace UMOServer
