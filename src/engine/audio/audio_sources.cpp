/*
 * Keeps the state of music and effect channels on top of the shared Mixer. The expected end of a
 * track is held in game time, so that it can be followed without a device and started again once
 * one opens.
 */
#include "engine/audio/audio_sources.h"

#include "engine/audio/mixer.h"
#include "engine/core/frame_loop.h"

MusicSource::MusicSource() { connect(&Mixer::Instance(), &Mixer::Opened, this, &MusicSource::JoinOpenedDevice); }

void MusicSource::Play(const AudioClip& clip, bool loop) {
    m_Clip = clip;
    m_isLooping = loop;
    m_EndsAt = Time::Unscaled() + AudioClips::Seconds(clip);
    m_PausedAt.reset();
    Mixer::Instance().PlayMusic(clip, loop);
}

void MusicSource::Pause() {
    if (!IsPlaying()) return;
    m_PausedAt = Time::Unscaled();
    Mixer::Instance().SetMusicPaused(true);
}

// A pause moves the end by its own length: paused at 10 with the end at 30 and resumed at 15, the
// track ends at 35.
void MusicSource::Resume() {
    if (!m_PausedAt) return;
    *m_EndsAt += Time::Unscaled() - *std::exchange(m_PausedAt, std::nullopt);
    Mixer::Instance().SetMusicPaused(false);
}

void MusicSource::Stop() {
    m_EndsAt.reset();
    m_PausedAt.reset();
    Mixer::Instance().StopMusic();
}

void MusicSource::SetVolume(double volume) {
    m_fVolume = volume;
    Mixer::Instance().SetMusicVolume(volume);
}

bool MusicSource::IsPlaying() const {
    if (!m_EndsAt || m_PausedAt) return false;
    if (Mixer::Instance().IsOpen()) return Mixer::Instance().HasMusic();
    return m_isLooping || Time::Unscaled() < *m_EndsAt;
}

void MusicSource::JoinOpenedDevice() {
    SetVolume(m_fVolume);
    if (!m_EndsAt) return;
    const bool wasPaused = m_PausedAt.has_value();
    // Play clears m_PausedAt, so the pause is noted before it and made again after.
    Play(m_Clip, m_isLooping);
    if (wasPaused) Pause();
}

SoundChannel::SoundChannel() {
    // Counting starts after kAnyVoice, so no channel shares its number with effects that must not
    // be cut.
    static int s_iLastVoice = Mixer::kAnyVoice;
    m_iVoice = ++s_iLastVoice;
}

void SoundChannel::Play(const AudioClip& clip, double volume) {
    Mixer::Instance().StopVoice(m_iVoice);
    Mixer::Instance().PlayEffect(clip, volume, m_iVoice);
}
