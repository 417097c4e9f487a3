#pragma once

#include "engine/audio/mixer.h"

/// The clips that were started since it was made, in order.
struct SoundLog : QObject {
    SoundLog() {
        connect(&Mixer::Instance(), &Mixer::Played, this, [this](const AudioClip& clip) { clips += clip; });
    }

    QStringList clips;
};
