#pragma once

#include <QString>

/// The encodings that the client shares with the game servers. Their constants come from the configuration.
namespace YUtilNetwork {

/// An instruction code in base 95, one printable character a digit. Empty for 0 and below.
QString InsBin2Text(int ins);
/// -1 for a text of more than five characters or beyond the 32-bit range.
int InsText2Bin(const QString& ins);

/// `input` behind its two keyed checksum characters.
QString DoYCRC(const QString& input, quint32 key);

/// Masks a frame and marks it with "ys://".
QString EncodeYDot(const QString& input);
/// The empty text without the marker. Throws std::invalid_argument when the rest is not Base64.
QString DecodeYDot(const QString& input);

}  // namespace YUtilNetwork
