#pragma once

#include "foundation/sound/sound_manager.h"

/// The game's sounds: music in a random rotation, the click, and the pieces.
class AppSound : public SoundManager {
    Q_OBJECT

public:
    VIEW_FIELD(QStringList, m_BGM);
    VIEW_FIELD(QString, m_Click);
    VIEW_FIELD(QString, m_OpenPiece);
    VIEW_FIELD(QString, m_MovePiece);
    VIEW_FIELD(QString, m_EatPiece);

    using SoundManager::PlayBGM;
    void PlayBGM() override { PlayBGM(-1); }
    /// Loops that track; with any other index, goes on with the rotation.
    void PlayBGM(int bgm);
    void NextBGM();

    void PlayOK() override { PlaySound(m_Click); }
    void PlayCancel() override { PlaySound(m_Click); }
    void PlayOpenPiece() { PlaySound(m_OpenPiece); }
    void PlayMovePiece() { PlaySound(m_MovePiece); }
    void PlayEatPiece() { PlaySound(m_EatPiece); }

private:
    AudioClip m_LastBGM;
};
