// The countdown to the next game on the score board, under a message that the store's refusal brings up.

#include "foundation/store/sqlite.h"
#include "platform/settings.h"
#include "shell/game_state.h"
#include "support/table_rig.h"

namespace {

using ScoreCountdownTest = TableRig;

QString Countdown() {
    return TableRig::Field<Label*>(TableRig::View<QObject>("m_GameResult"), "m_AutoNextGame")->Text();
}

TEST_F(ScoreCountdownTest, TheStoresRefusalAtTheEndOfAGameHoldsTheCountdownUntilItsMessageIsClosed) {
    constexpr auto kMessage = "UMOCommon:StoreWriteFailed";
    AllowWarning("SQLITE_READONLY");
    Boot();
    UMO::SetInt("EnableLoseTime", 0);
    OpenSingle(GameMode::Normal);
    while (AwaitTurn() && !View<YButton>("m_RequestLoseBtn")->Interactable()) PlayTurn();
    Tap(FindNamed("RequestLose"));
    // What the end of the game writes is refused.
    ASSERT_TRUE(SQLite::GetInstance().ExecNon("PRAGMA query_only=1"));
    Answer("Text:GameConfirmLose", true);
    ASSERT_TRUE(Until([] { return FindNamed("NextGame") && Shows(kMessage); }));
    SavePicture("StoreRefusedOverScore");

    const int round = App::g_Table.iRound;
    Step(120);
    EXPECT_EQ(Table()->State(), GameState::Score);
    EXPECT_EQ(Countdown(), "30s");
    EXPECT_EQ(App::g_Table.iRound, round);

    // The count goes on from where it stood, a whole second at a time.
    CloseMessage(kMessage);
    EXPECT_EQ(Countdown(), "30s");
    Step(28.5);
    EXPECT_EQ(Table()->State(), GameState::Score);
    EXPECT_EQ(Countdown(), "2s");
    EXPECT_TRUE(Until([] { return Table()->State() == GameState::Game; }, 2));
}

}  // namespace
