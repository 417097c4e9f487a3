#pragma once

#include "engine/audio/audio_sources.h"
#include "foundation/single_instance.h"

/// The base of an app's sound set: music, overlapping effects, and channels on which an effect cuts the one before.
class SoundManager : public Component, public SingleInstance<SoundManager> {
    Q_OBJECT

public:
    OPTIONAL_FIELD(double, m_asrcBGMVolume, 0.5);
    OPTIONAL_FIELD(double, m_SEVolume, 1);

    /// Switching the music off does not stop what is playing: that takes StopBGM.
    bool EnableBGM = true;
    bool EnableSE = true;
    /// Runs once, up to a second after a track that does not loop has ended.
    std::function<void()> OnBGMCompleted;

    /// Starts the app's own choice of music.
    virtual void PlayBGM() = 0;
    virtual void PlayOK() = 0;
    virtual void PlayCancel() = 0;
    /// For the views that may stand without the app's sound set, such as the standard dialogs: without one they are
    /// silent, and log nothing.
    static void ConfirmSound() {
        if (HasInstance()) Instance()->PlayOK();
    }
    static void CancelSound() {
        if (HasInstance()) Instance()->PlayCancel();
    }

    bool IsBGMPlaying() const { return EnableBGM && m_asrcBGM.IsPlaying(); }
    /// A track that is playing already is not restarted.
    void PlayBGM(const AudioClip& clip, bool loop);
    void PlayBGM(const AudioClip& clip, std::function<void()> onCompleted);
    void PauseBGM();
    void ResumeBGM();
    void StopBGM();
    void SetBGMVolume(double volume);

    virtual void PlaySound(const AudioClip& clip);
    virtual void PlayInterruptibleSound(int channel, const AudioClip& clip);
    /// Takes effect with the next effect.
    void SetSEVolume(double volume) { m_SEVolume = std::clamp(volume, 0.0, 1.0); }

protected:
    void Awake() override { BecomeInstance(); }
    void Update() override;

private:
    MusicSource m_asrcBGM;
    bool m_isBGMPaused = false;
    double m_fBGMDeltaTime = 0;
    std::map<int, SoundChannel> m_mapISE;
};
