#pragma once

#include <QObject>

#include <optional>

#include "engine/audio/audio_clip.h"

/// Plays one track at a time. Where there is no sound device a track still takes its length, in game time.
class MusicSource : public QObject {
public:
    MusicSource();

    void Play(const AudioClip& clip, bool loop);
    void Pause();
    void Resume();
    void Stop();
    void SetVolume(double volume);

    /// The track that was played last, also after its end.
    const AudioClip& Clip() const { return m_Clip; }
    bool IsLooping() const { return m_isLooping; }
    /// False while paused.
    bool IsPlaying() const;

private:
    void JoinOpenedDevice();

    AudioClip m_Clip;
    bool m_isLooping = false;
    double m_fVolume = 1;
    std::optional<double> m_EndsAt;
    std::optional<double> m_PausedAt;
};

/// Plays effects so that each cuts the one before it short.
class SoundChannel {
public:
    SoundChannel();

    void Play(const AudioClip& clip, double volume);

private:
    int m_iVoice;
};
