// What comes after a game against the computer: the popups that hold the score's countdown and those that let it run.

#include "foundation/store/profile.h"
#include "foundation/store/sqlite.h"
#include "platform/player/rewards.h"
#include "platform/settings.h"
#include "services/ads/ad_settings.h"
#include "shell/game_state.h"
#include "support/table_rig.h"

namespace {

struct Ending {
    const char* button;
    const char* question;
    /// That of the score board; none for a draw, which has none.
    int countdown;

    friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.button; }
};

class ScoreCountdownTest : public TableRig {
protected:
    static QString Countdown() { return Field<Label*>(View<QObject>("m_GameResult"), "m_AutoNextGame")->Text(); }
    static int Seconds() { return Countdown().chopped(1).toInt(); }
    static bool IsNextGameOn() { return Table()->State() != GameState::Score; }

    /// Gives up a game against the computer, as soon as that can be done.
    void GiveUp() {
        Boot();
        UMO::SetInt("EnableLoseTime", 0);
        OpenSingle(GameMode::Normal);
        while (AwaitTurn() && !View<YButton>("m_RequestLoseBtn")->Interactable()) PlayTurn();
        Tap(FindNamed("RequestLose"));
        Answer("Text:GameConfirmLose", true);
        ASSERT_TRUE(Until([] { return FindNamed("NextGame"); }));
    }
};

class StoreRefusalTest : public ScoreCountdownTest, public testing::WithParamInterface<Ending> {};

TEST_P(StoreRefusalTest, TheStoresRefusalAtTheEndOfAGameHoldsTheNextUntilItsMessageIsClosed) {
    constexpr auto kMessage = "UMOCommon:StoreWriteFailed";
    const Ending ending = GetParam();
    AllowWarning("SQLITE_READONLY");
    Boot();
    UMO::SetInt("EnableLoseTime", 0);
    UMO::SetInt("EnableDrawGameTime", 0);
    UMO::SetInt("LifeDeadline", 101);
    OpenSingle(GameMode::Normal);
    while (AwaitTurn() && !View<YButton>("m_RequestLoseBtn")->Interactable()) PlayTurn();
    Tap(FindNamed(ending.button));
    // What the end of the game writes is refused.
    ASSERT_TRUE(SQLite::GetInstance().ExecNon("PRAGMA query_only=1"));
    Answer(ending.question, true);
    ASSERT_TRUE(Until([] { return Shows(kMessage); }));
    SavePicture(QString("StoreRefusedAfter%1").arg(ending.button));

    const QString shown = QString("%1s").arg(ending.countdown);
    Step(120);
    EXPECT_FALSE(IsNextGameOn());
    if (ending.countdown) EXPECT_EQ(Countdown(), shown);

    CloseMessage(kMessage);
    if (!ending.countdown) {
        EXPECT_TRUE(Until(IsNextGameOn, 1));
        return;
    }
    // The count goes on from where it stood, a whole second at a time.
    EXPECT_EQ(Countdown(), shown);
    Step(ending.countdown - 1.5);
    EXPECT_FALSE(IsNextGameOn());
    EXPECT_EQ(Countdown(), "2s");
    EXPECT_TRUE(Until(IsNextGameOn, 2));
}

INSTANTIATE_TEST_SUITE_P(Endings, StoreRefusalTest,
                         testing::Values(Ending{"RequestLose", "Text:GameConfirmLose", 30},
                                         Ending{"RequestDraw", "Text:GameConfirmDraw", 0}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(ScoreCountdownTest, TheDaysLastRewardToldInAMessageLetsTheCountdownRun) {
    GiveUp();
    Global::CheckRewardCount();
    AdManager::RewardDaily = 1;
    YProfile::SetInt("RewardCount", 1);
    Tap(FindNamed("DoNotDisturb"));
    ASSERT_TRUE(Shows("UMOCommon:RewardDaily"));
    const int before = Seconds();
    Step(5.5);
    EXPECT_TRUE(Shows("UMOCommon:RewardDaily"));
    EXPECT_EQ(Seconds(), before - 5);
}

TEST_F(ScoreCountdownTest, TheItemRulesHoldTheCountdownUntilTheSheetHasGoneUp) {
    GiveUp();
    Tap(FindNamed("ItemRule"));
    const int before = Seconds();
    Step(5);
    SavePicture("ItemRulesOverScore");
    EXPECT_EQ(Seconds(), before);

    // The sheet takes 0.3 s to go; a whole second passes after it before the count goes on.
    Back();
    Step(1.15);
    EXPECT_EQ(Seconds(), before);
    Step(0.3);
    EXPECT_EQ(Seconds(), before - 1);
}

}  // namespace
