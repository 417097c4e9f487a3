/*
 * Checks the music rotation, looping tracks, the sound switches and real mixing, by logging the
 * clips that start or by reading the samples written to disk.
 */
#include "shell/app_sound.h"

#include "support/rig.h"
#include "support/sound_log.h"

using testing::ElementsAre;

class AppSoundTest : public Rig {
protected:
    // Spawned on first use, so a test can set up its log or the audio driver before the sound
    // starts.
    AppSound* Sound() { return m_Sound ? m_Sound : m_Sound = Spawn<AppSound>("AppSound", nullptr); }

private:
    AppSound* m_Sound = nullptr;
};

TEST_F(AppSoundTest, TheRotationKeepsItsTrackUntilTheEndWhichAPauseHoldsBack) {
    const SoundLog log;
    Sound()->PlayBGM();
    const double length = AudioClips::Seconds(log.clips.at(0));
    ASSERT_GT(length, 20);
    Step(length - 2);
    Sound()->PlayBGM();
    Sound()->PauseBGM();
    Step(10);
    Sound()->ResumeBGM();
    // With a track of 100 seconds, 98 + 1.5 leaves half a second to play, as the ten paused
    // seconds do not count. Two more seconds pass the end and start the next clip.
    Step(1.5);
    EXPECT_EQ(log.clips.size(), 1);
    Step(2);
    EXPECT_EQ(log.clips.size(), 2);

    Sound()->StopBGM();
    Step(200);
    EXPECT_EQ(log.clips.size(), 2);
}

TEST_F(AppSoundTest, AChosenTrackLoopsAndTheSwitchesSilenceTheirSounds) {
    const SoundLog log;
    Sound()->PlayBGM(0);
    Sound()->PlayEatPiece();
    Step(200);
    EXPECT_TRUE(Sound()->IsBGMPlaying());

    Sound()->EnableBGM = Sound()->EnableSE = false;
    EXPECT_FALSE(Sound()->IsBGMPlaying());
    Sound()->PlayBGM(1);
    Sound()->PlayOK();
    Sound()->PlayInterruptibleSound(1, "click");
    EXPECT_THAT(log.clips, ElementsAre("music_1", "eat_piece"));
}

TEST_F(AppSoundTest, ADeviceThatOpensLateGetsTheMusicAndMixesTheChannels) {
    const QTemporaryDir folder;
    QFile mixed(folder.filePath("mixed.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", mixed.fileName().toUtf8());
    Sound()->PlayBGM();
    ASSERT_TRUE(UntilReal([] { return Mixer::Instance().IsOpen(); }));
    ASSERT_TRUE(mixed.open(QFile::ReadOnly));
    // The file grows while it is read, so each try starts again from the beginning. Silence is
    // zero bytes, and any other byte proves that music was mixed.
    EXPECT_TRUE(UntilReal([&] { return mixed.seek(0) && !mixed.readAll().replace('\0', "").isEmpty(); }));

    for (const int channel : {1, 1, 2}) Sound()->PlayInterruptibleSound(channel, "music_2");
    // The second sound on channel 1 replaces the first, so three calls leave two sounding.
    EXPECT_EQ(Mixer::Instance().SoundingEffects(), 2);
}
