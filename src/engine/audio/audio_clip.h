#pragma once

#include <QByteArray>
#include <QString>

/// A packaged sound by key: "click" is assets/sound/click.ogg. The empty key is no clip.
using AudioClip = QString;

namespace AudioClips {

/// The encoded file, valid for the life of the process. A missing clip is logged and has no bytes.
QByteArray Bytes(const AudioClip& clip);
/// How long the clip plays, found without decoding it.
double Seconds(const AudioClip& clip);

}  // namespace AudioClips
