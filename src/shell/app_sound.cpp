/*
 * Plays the listed track for a valid index, otherwise the remembered one, drawing at random when
 * none is remembered.
 */
#include "shell/app_sound.h"

#include "engine/core/random.h"

REGISTER_QML_TYPE(AppSound);

void AppSound::PlayBGM(int bgm) {
    if (bgm >= 0 && bgm < m_BGM.size()) {
        m_LastBGM = m_BGM[bgm];
        PlayBGM(m_LastBGM, true);
        return;
    }
    if (m_LastBGM.isEmpty()) m_LastBGM = m_BGM.value(Random::Range(0, static_cast<int>(m_BGM.size())));
    PlayBGM(m_LastBGM, [this] { NextBGM(); });
}

void AppSound::NextBGM() {
    // Forgetting the track is what makes PlayBGM draw again.
    m_LastBGM.clear();
    PlayBGM();
}
