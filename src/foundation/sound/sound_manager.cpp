/*
 * Plays music through one source and effects through the mixer or numbered channels. Update polls
 * the music source to notice that a track has ended, and then runs the completion callback.
 */
#include "foundation/sound/sound_manager.h"

#include "engine/audio/mixer.h"
#include "engine/core/frame_loop.h"

namespace {
constexpr double kEndCheckSeconds = 1;
}

void SoundManager::PlayBGM(const AudioClip& clip, bool loop) {
    if (clip.isEmpty() || !EnableBGM || (m_asrcBGM.IsPlaying() && m_asrcBGM.Clip() == clip)) return;
    m_asrcBGM.SetVolume(m_asrcBGMVolume);
    m_asrcBGM.Play(clip, loop);
    m_isBGMPaused = false;
}

void SoundManager::PlayBGM(const AudioClip& clip, std::function<void()> onCompleted) {
    OnBGMCompleted = std::move(onCompleted);
    PlayBGM(clip, false);
}

void SoundManager::PauseBGM() {
    if (!m_asrcBGM.IsPlaying()) return;
    m_asrcBGM.Pause();
    m_isBGMPaused = true;
}

void SoundManager::ResumeBGM() {
    // Resumes only what PauseBGM paused; a second call does nothing.
    if (std::exchange(m_isBGMPaused, false)) m_asrcBGM.Resume();
}

void SoundManager::StopBGM() {
    // Without this, Update would take the stopped track for one that has ended and run the
    // callback.
    OnBGMCompleted = nullptr;
    m_isBGMPaused = false;
    m_asrcBGM.Stop();
}

void SoundManager::SetBGMVolume(double volume) {
    m_asrcBGMVolume = std::clamp(volume, 0.0, 1.0);
    m_asrcBGM.SetVolume(m_asrcBGMVolume);
}

void SoundManager::PlaySound(const AudioClip& clip) {
    if (!clip.isEmpty() && EnableSE) Mixer::Instance().PlayEffect(clip, m_SEVolume);
}

void SoundManager::PlayInterruptibleSound(int channel, const AudioClip& clip) {
    // The map makes a channel on its first use.
    if (!clip.isEmpty() && EnableSE) m_mapISE[channel].Play(clip, m_SEVolume);
}

void SoundManager::Update() {
    m_fBGMDeltaTime += Time::Delta();
    // The source is polled about once a second: with frames of 0.25 s, on every fourth.
    if (m_fBGMDeltaTime < kEndCheckSeconds) return;
    m_fBGMDeltaTime = 0;

    // A paused track is not playing either, so the pause flag has to rule it out.
    const bool hasEnded =
        !m_isBGMPaused && !m_asrcBGM.Clip().isEmpty() && !m_asrcBGM.IsLooping() && !m_asrcBGM.IsPlaying();
    // The callback is taken out before it runs, so it can start the next track with a callback of
    // its own, which clearing afterwards would wipe.
    if (hasEnded && OnBGMCompleted) std::exchange(OnBGMCompleted, nullptr)();
}
