/*
 * Plays games against the computer on a scripted phone, and checks when adverts appear and what a
 * watched one earns. The helpers build on each other: EndGame plays turns until the wanted button
 * can be pressed, Lose goes on to the score board, and LoseGames also starts the next game, so it
 * needs a running game and leaves one running. The phone object decides how an advert ends and
 * records which were shown.
 */
#include "engine/core/clock.h"
#include "engine/view/screen.h"
#include "foundation/store/sqlite.h"
#include "platform/player/single_player.h"
#include "platform/settings.h"
#include "services/ads/ad_settings.h"
#include "shell/game_state.h"
#include "shell/items/items.h"
#include "support/phone/scripted_phone.h"
#include "support/table_rig.h"

namespace {

using testing::ElementsAre;

/// Games against the computer on a phone.
class TableAdvertsTest : public TableRig {
protected:
    void Start() {
        for (const char* scene : {"SceneWelcome", "SceneSelect"}) StubScene(scene);
        Web();
        Launch();
        AwaitScene("SceneWelcome");
        UMO::SetInt("EnableLoseTime", 0);
        UMO::SetInt("EnableDrawGameTime", 0);
        UMO::SetInt("LifeDeadline", 101);
    }

    /// Ends the game by one of the table's buttons, as soon as that can be pressed.
    void EndGame(const QString& button, const QString& question) {
        while (AwaitTurn() && !View<YButton>("m_RequestLoseBtn")->Interactable()) PlayTurn();
        Tap(FindNamed(button));
        Answer(question, true);
    }
    void Lose() {
        EndGame("RequestLose", "Text:GameConfirmLose");
        // A failed ASSERT returns from this helper alone, and the test that called it goes on.
        ASSERT_TRUE(Until([] { return FindNamed("NextGame"); }));
    }
    /// After each of `games` lost games, whether an interstitial was shown.
    QList<bool> LoseGames(int games) {
        QList<bool> adverts;
        while (adverts.size() < games) {
            // Cleared before each loss, so that an entry covers just the time from the end of one
            // game to the start of the next.
            phone.ads.shows.clear();
            Lose();
            NextGame();
            adverts += !phone.ads.shows.isEmpty();
        }
        return adverts;
    }
    static bool IsTableBelowBanner(double bannerHeight) {
        // ScreenRect counts y upwards, so bottom(), the larger y, is the table's upper edge. That
        // edge has to meet the banner, and top() must not go below the screen's lower edge at 0.
        const QRectF table = FindNamed("Content")->ScreenRect();
        return std::abs(table.bottom() - (Screen::Instance().height() - bannerHeight)) < 0.01 && table.top() > -0.01;
    }

    // A member of the fixture, so it is in place before the test body launches the client.
    ScriptedPhone phone;
};

TEST_F(TableAdvertsTest, ARunOfGamesHasItsBannerAndAnInterstitialAtTheIntervalOnceTheNoviceTimeIsOver) {
    Start();
    AdManager::InterstitialInterval = 2;
    AdManager::NoviceProtect = 24;
    OpenSingle(GameMode::Normal);
    ASSERT_TRUE(AwaitTurn());
    EXPECT_TRUE(phone.ads.HasBanner());
    EXPECT_TRUE(IsTableBelowBanner(phone.ads.bannerPixels.height()));
    SavePicture("TableBelowBanner");

    EXPECT_THAT(LoseGames(2), ElementsAre(false, false));
    Clock::Set(Clock::Now().addDays(1));
    // The two losses of the novice time were counted but showed nothing. The third is therefore
    // past the interval of 2 and shows an advert at once, which starts the count anew, and the
    // fourth brings it to 1. The draw below leaves it at 1, so the fifth loss makes 2 and is due
    // again.
    EXPECT_THAT(LoseGames(2), ElementsAre(true, false));

    EndGame("RequestDraw", "Text:GameConfirmDraw");
    ASSERT_TRUE(Until([] { return Shows("Text:ResultDrawOffline"); }));
    Step(1);
    SavePicture("DrawnGame");
    EXPECT_EQ(AdManager::InterstitialCount, 1) << "a drawn game does not count";
    EXPECT_THAT(LoseGames(1), ElementsAre(true));

    Back();
    Answer("Text:GameConfirmExit1", true);
    AwaitScene("SceneSelect");
    EXPECT_FALSE(phone.ads.HasBanner());
}

TEST_F(TableAdvertsTest, DoNotDisturbIsEarnedOnTheScoreBoardAndKeepsAdvertsAwayWhileItLasts) {
    Start();
    AdManager::InterstitialInterval = 1;
    AdManager::NoviceProtect = 0;
    App::g_iRewardDoNotDisturb = 2;
    App::SetItemRemain(DefineApp::kDoNotDisturb, 0);
    App::SetItemExpire(DefineApp::kAnnihilation, Clock::Now().addDays(3).toMSecsSinceEpoch());
    OpenSingle(GameMode::Normal);
    Lose();
    EXPECT_FALSE(FindNamed("DoubleScore"));
    SavePicture("ScoreLost");

    Tap(FindNamed("DoNotDisturb"));
    // Longer than the score board's countdown of 30 seconds, which the open question has to hold.
    Step(40);
    Answer("Text:RewardConfirmDoNotDisturb", true);
    AwaitFree();
    EXPECT_TRUE(Shows("×2"));
    EXPECT_EQ(Web().Last("Item.php")["act"], "1");
    EXPECT_EQ(Web().Count("Reward.php"), 1);
    NextGame();

    ASSERT_TRUE(AwaitTurn());
    EXPECT_FALSE(phone.ads.HasBanner());
    EXPECT_TRUE(IsTableBelowBanner(0));
    // The reward of 2 covers two games. The third loss finds it used up, and with an interval of 1
    // its advert is due immediately.
    EXPECT_THAT(LoseGames(3), ElementsAre(false, false, true));
    EXPECT_TRUE(phone.ads.HasBanner());
}

TEST_F(TableAdvertsTest, AWinCanBeDoubledOnceAndTheCountdownWaitsForTheRules) {
    Start();
    OpenSingle(GameMode::Normal);
    int before = 0;
    do {
        NextGame();
        // Read anew in each round, so that the points of rounds without an offer to double do not
        // end up in the difference below.
        before = UMO::GetSinglePoint(0, 0, true);
    } while (!PlayGame() || !FindNamed("DoubleScore"));
    const int won = UMO::GetSinglePoint(0, 0, false) - before;
    const int record = UMO::GetInt("SingleWinPoint");
    ASSERT_GT(won, 0);
    SavePicture("ScoreWon");

    Tap(FindNamed("ItemRule"));
    Step(5);
    EXPECT_TRUE(Shows("30s"));
    Back();
    Step(1);

    // The first advert merely closes and earns nothing, so the score stays at before + won and the
    // button remains. The loop then puts the usual notices back, and the second advert brings the
    // score to before + 2 * won.
    const QList<ShowNotice> watched = std::exchange(phone.ads.showNotices, {ShowNotice::Closed});
    for (const int times : {1, 2}) {
        Step(1.1);
        Tap(FindNamed("DoubleScore"));
        Answer("Text:RewardConfirmDoubleScore", true);
        AwaitFree();
        EXPECT_EQ(UMO::GetSinglePoint(0, 0, false), before + times * won);
        phone.ads.showNotices = watched;
    }
    Step(1.1);
    EXPECT_TRUE(Shows(QString::number(2 * won)));
    EXPECT_FALSE(FindNamed("DoubleScore"));
    // The record was read after the win, so doubling adds the won points to it once more and not
    // twice.
    EXPECT_EQ(UMO::GetInt("SingleWinPoint"), record + won);
    EXPECT_TRUE(Until([] { return Table()->State() != GameState::Score; }, 30));
}

TEST_F(TableAdvertsTest, TheStoresRefusalThatOutlastsAnAdvertStillHoldsTheCountdown) {
    constexpr auto kMessage = "UMOCommon:StoreWriteFailed";
    AllowWarning("SQLITE_READONLY");
    Start();
    OpenSingle(GameMode::Normal);
    Lose();
    Step(2.2);
    const QString shown = Field<Label*>(Field<QObject*>(Table(), "m_GameResult"), "m_AutoNextGame")->Text();
    phone.ads.courier.manner = Courier::Manner::Held;
    Tap(FindNamed("DoNotDisturb"));
    Answer("Text:RewardConfirmDoNotDisturb", true);
    Step(1);
    ASSERT_THAT(phone.ads.shows, ElementsAre(AdFormat::Reward));
    // What the reward writes is refused.
    ASSERT_TRUE(SQLite::GetInstance().ExecNon("PRAGMA query_only=1"));
    phone.ads.courier.DeliverHeld();
    AwaitFree();
    ASSERT_TRUE(Until([=] { return Shows(kMessage); }));
    // Twice the whole countdown, which must stand still under the message although the advert is
    // long over.
    Step(60);
    EXPECT_EQ(Table()->State(), GameState::Score);
    EXPECT_TRUE(Shows(shown));

    ASSERT_TRUE(SQLite::GetInstance().ExecNon("PRAGMA query_only=0"));
    CloseMessage(kMessage);
    EXPECT_TRUE(Shows(shown));
    // The countdown goes on from where it stopped. With "28s" on the screen, the board has to stay
    // for 27.5 seconds more and be gone within the second after that.
    EXPECT_FALSE(Until([] { return Table()->State() != GameState::Score; }, shown.chopped(1).toDouble() - 0.5));
    EXPECT_TRUE(Until([] { return Table()->State() != GameState::Score; }, 1));
}

}  // namespace
