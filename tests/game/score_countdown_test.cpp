// What comes after a game against the computer, under a message that the store's refusal brings up.

#include "foundation/store/sqlite.h"
#include "platform/settings.h"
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

class ScoreCountdownTest : public TableRig, public testing::WithParamInterface<Ending> {
protected:
    static QString Countdown() { return Field<Label*>(View<QObject>("m_GameResult"), "m_AutoNextGame")->Text(); }
    static bool IsNextGameOn() { return Table()->State() != GameState::Score; }
};

TEST_P(ScoreCountdownTest, TheStoresRefusalAtTheEndOfAGameHoldsTheNextUntilItsMessageIsClosed) {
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

INSTANTIATE_TEST_SUITE_P(Endings, ScoreCountdownTest,
                         testing::Values(Ending{"RequestLose", "Text:GameConfirmLose", 30},
                                         Ending{"RequestDraw", "Text:GameConfirmDraw", 0}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
