#include "engine/audio/audio_clip.h"

#include <QtEndian>

#include "engine/assets/assets.h"

QByteArray AudioClips::Bytes(const AudioClip& clip) {
    const std::optional<QByteArray> bytes = Assets::Read("sound/" + clip + ".ogg");
    if (!bytes) qWarning("There is no sound %s", qPrintable(clip));
    return bytes.value_or(QByteArray());
}

double AudioClips::Seconds(const AudioClip& clip) {
    // The first Vorbis header holds the sample rate, and the last Ogg page the number of samples up to its end.
    constexpr qsizetype kRateInHeader = 12;
    constexpr qsizetype kSamplesInPage = 6;
    const QByteArray file = Bytes(clip);
    const qsizetype header = file.indexOf("\x01vorbis");
    const qsizetype lastPage = file.lastIndexOf("OggS");
    if (header < 0 || lastPage < header) return 0;
    const auto rate = qFromLittleEndian<quint32>(file.constData() + header + kRateInHeader);
    const auto samples = qFromLittleEndian<qint64>(file.constData() + lastPage + kSamplesInPage);
    return static_cast<double>(samples) / rate;
}
