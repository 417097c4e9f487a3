// What comes after a game against the computer: the popups that hold the score's countdown and those that let it run.

#include <sys/stat.h>

#include "engine/core/folders.h"
#include "foundation/popup/message_dialog.h"
#include "foundation/store/profile.h"
#include "foundation/store/sqlite.h"
#include "platform/player/rewards.h"
#include "platform/settings.h"
#include "services/ads/ad_settings.h"
#include "services/consent/google_ump_manager.h"
#include "shell/game_state.h"
#include "support/command.h"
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
    static YButton* NextButton() { return Field<YButton*>(View<QObject>("m_GameResult"), "m_Next"); }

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

/// The day's rewarded adverts have all been watched: a tap on a reward tells so in a message, which keeps the scene
/// busy until it is closed.
void TellDaysRewardsAreSpent() {
    Global::CheckRewardCount();
    AdManager::RewardDaily = 1;
    YProfile::SetInt("RewardCount", 1);
}

struct RunningMessage {
    const char* name;
    const char* message;
    /// Before the start.
    std::function<void()> prepare;
    /// Over the score board.
    std::function<void(ScoreCountdownTest&)> open;

    friend void PrintTo(const RunningMessage& each, std::ostream* out) { *out << each.name; }
};

class RunningMessageTest : public ScoreCountdownTest, public testing::WithParamInterface<RunningMessage> {};

TEST_P(RunningMessageTest, AMessageThatIsNotAboutTheLostGameLetsTheCountdownRun) {
    const RunningMessage& each = GetParam();
    each.prepare();
    GiveUp();
    each.open(*this);
    ASSERT_TRUE(Until([&] { return Shows(each.message); }, 1));
    const int before = Seconds();
    Step(5.5);
    EXPECT_TRUE(Shows(each.message));
    EXPECT_EQ(Seconds(), before - 5);
}

INSTANTIATE_TEST_SUITE_P(Messages, RunningMessageTest,
                         testing::Values(RunningMessage{"DaysRewardsSpent", "UMOCommon:RewardDaily", [] {},
                                                        [](ScoreCountdownTest& test) {
                                                            TellDaysRewardsAreSpent();
                                                            test.Tap(Rig::FindNamed("DoNotDisturb"));
                                                        }},
                                         RunningMessage{
                                             "SettingsNotKept", "UMOCommon:SettingsNotKept",
                                             [] {
                                                 const QString file = Folders::Data() + "/Preferences.ini";
                                                 RunCommand("tee", {file}, "[General]\n");
                                                 ASSERT_EQ(chmod(qPrintable(file), 0400), 0);
                                                 Rig::AllowWarning("Preferences.ini can only be read");
                                                 Rig::AllowWarning("Can't write " + file);
                                             },
                                             [](ScoreCountdownTest&) { GoogleUMPManager::SetCCPAOptOut(true); }}),
                         [](const auto& info) { return std::string(info.param.name); });

/// When the player taps Next, if at all, as the message closes.
enum class NextTap { None, WhileTheSceneIsBusy, AsTheSceneFrees, AsTheMessageGoes };
constexpr std::array kTapNames{"NoTap", "ClickWhileTheSceneIsBusy", "ClickAsTheSceneFrees", "TapAsTheMessageGoes"};
void PrintTo(NextTap tap, std::ostream* out) { *out << kTapNames.at(int(tap)); }

class RunOutUnderMessageTest : public ScoreCountdownTest, public testing::WithParamInterface<NextTap> {};

TEST_P(RunOutUnderMessageTest, ACountThatRunsOutBehindAMessageBringsOneNextGameOnceTheMessageIsClosed) {
    constexpr auto kMessage = "UMOCommon:RewardDaily";
    GiveUp();
    const QPointF next = FindNamed("NextGame")->ScreenRect().center();
    TellDaysRewardsAreSpent();
    Tap(FindNamed("DoNotDisturb"));
    ASSERT_TRUE(Shows(kMessage));
    Step(35);
    SavePicture("CountRunOutUnderMessage");
    EXPECT_EQ(Countdown(), "0s");
    EXPECT_FALSE(IsNextGameOn());
    const int games = Table()->Core()->Round;
    // A click that can't bring the next game now leaves the count to bring it.
    if (GetParam() == NextTap::WhileTheSceneIsBusy) NextButton()->OnClick();

    Node* dialog = FindLabel(kMessage);
    while (dialog && !dialog->GetComponent<MessageDialog>()) dialog = dialog->Parent();
    ASSERT_TRUE(dialog);
    Tap(dialog->GetComponent<MessageDialog>()->GetPositiveButton());
    ASSERT_TRUE(Until([] { return !Scene()->IsSceneBusy(); }, 1));
    switch (GetParam()) {
        case NextTap::None:
        case NextTap::WhileTheSceneIsBusy: break;
        // The message is still on its way out, and takes a tap itself: the button alone can race the count.
        case NextTap::AsTheSceneFrees: NextButton()->OnClick(); break;
        case NextTap::AsTheMessageGoes:
            ASSERT_TRUE(Until([] { return !Find<MessageDialog>(); }, 1));
            TapAt(next);
            break;
    }
    // As the count would have brought it, without waiting for anything more.
    EXPECT_TRUE(Until(IsNextGameOn, 0.1));
    Step(5);
    EXPECT_EQ(Table()->Core()->Round, games + 1);
}

std::string TapName(const testing::TestParamInfo<NextTap>& info) { return kTapNames.at(int(info.param)); }

INSTANTIATE_TEST_SUITE_P(Taps, RunOutUnderMessageTest,
                         testing::Values(NextTap::None, NextTap::WhileTheSceneIsBusy, NextTap::AsTheSceneFrees,
                                         NextTap::AsTheMessageGoes),
                         TapName);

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
