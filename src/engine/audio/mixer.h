#pragma once

#include <QObject>

#include <memory>
#include <thread>

#include "engine/audio/audio_clip.h"

/// The sound device, and the only class that talks to SDL. It opens in the background, since looking for a sound
/// server can take seconds; until then, and for good where there is no device, every operation is silent.
class Mixer : public QObject {
    Q_OBJECT

public:
    /// The voice of effects that nothing cuts short.
    static constexpr int kAnyVoice = 0;

    static Mixer& Instance();
    ~Mixer() override;

    bool IsOpen() const { return m_isOpen; }

    /// Volumes run from 0 to 1.
    void PlayEffect(const AudioClip& clip, double volume, int voice = kAnyVoice);
    void StopVoice(int voice);
    int SoundingEffects() const;

    /// One track at a time, decoded as it plays.
    void PlayMusic(const AudioClip& clip, bool loop);
    void SetMusicPaused(bool paused);
    void StopMusic();
    void SetMusicVolume(double volume);
    /// Also while it is paused.
    bool HasMusic() const;

signals:
    void Opened();
    /// A clip was started, audibly or not.
    void Played(const AudioClip& clip);

private:
    struct Loaded;

    Mixer();

    bool m_isOpen = false;
    std::unique_ptr<Loaded> m_Loaded;
    std::thread m_Opener;
};
