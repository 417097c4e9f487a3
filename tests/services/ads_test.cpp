/*
 * Runs the advert code of two networks against a scripted phone that decides which units fill,
 * which notices a show gives and how they are delivered. Answers to callers are gathered in order
 * of arrival, and the scripted side records each load, so tests compare both lists. A network has
 * to be started before it loads anything, and that start depends on consent. Tests on several
 * interstitial units use Admob, as LevelPlay is given just one.
 */
#include "foundation/config/lib_config.h"
#include "foundation/sound/sound_manager.h"
#include "services/ads/admob_manager.h"
#include "services/consent/google_ump_manager.h"
#include "support/phone/scripted_phone.h"
#include "support/rig.h"

using namespace AdManager;
using enum AdLoadingStrategy;
using enum Courier::Manner;
using enum ShowNotice;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Ads : public Rig {
protected:
    // All callbacks add to one list, so a caller answered twice shows up as an extra entry. The
    // callback keeps a pointer to the fixture and must not run after it is gone.
    Callback Record() {
        return [this](bool answer) { answers += answer; };
    }
    // Empties the list as it hands it over, so the next check sees only newer answers.
    QList<bool> TakeAnswers() { return std::exchange(answers, {}); }

    QList<bool> answers;
};

class PhoneAds : public Ads {
protected:
    PhoneAds() {
        AllowWarning("No fill");
        // The odd width puts a centred banner of 640 pixels on a half pixel: (2001 - 640) / 2 =
        // 680.5. At the top the bar is larger than the cutout, 60 to 31, and at the bottom
        // smaller, 40 to 50, so each gets to decide once.
        YLibConfig::g_ContentViewSize = {2001, 1000};
        YLibConfig::g_SystemBarsInsets = {.top = 60, .bottom = 40};
        YLibConfig::g_DisplayCutoutInsets = {.top = 31, .bottom = 50};
    }

    /// Returns in the frame in which the first loads go out.
    bool Start(AdType network) {
        if (network == AdType::Admob) {
            InitAdmob("banner", {"i0", "i1", "i2", "i3"}, {"r0", "r1"}, Record());
        } else {
            InitLevelPlay("key", "banner", "i0", "r0", Record());
        }
        // Takes the start's own answer out of the list. The result is false if no answer comes in
        // time, if it is false, or if there is more than one.
        return Until([&] { return !answers.isEmpty(); }) && TakeAnswers() == QList{true};
    }

    // Filtering by the letter works because neither "banner" nor the r units contain an i. The
    // loads of those other units are taken and dropped as well.
    QString TakeInterstitialLoads() { return ads.TakeLoads().filter("i").join(' '); }

    ScriptedPhone phone;
    // Refers into phone, so it has to be declared after it.
    ScriptedAds& ads = phone.ads;
};

class EitherNetwork : public PhoneAds, public testing::WithParamInterface<AdType> {};
INSTANTIATE_TEST_SUITE_P(Ads, EitherNetwork, testing::Values(AdType::Admob, AdType::LevelPlay),
                         [](const auto& test) { return ToString(test.param).toStdString(); });

TEST_F(Ads, TheDesktopGrantsEverythingAndShowsNothing) {
    InitAdmob("banner", {"i0", "i1"}, {"r0", "r1"}, Record());
    InitLevelPlay("key", "banner", "i0", "r0", Record());
    CreateBanner(BannerPosition::Top, Record());
    ShowInterstitial(Record());
    ShowReward(Record());
    Step(20);
    // The two true answers are those of the shows: without adverts the game is granted what it
    // asked for, so it never waits for a reward that can't come.
    EXPECT_THAT(answers, ElementsAre(false, false, true, true));
    EXPECT_TRUE(IsInterstitialReady() && IsRewardReady());
    EXPECT_EQ(GetAdType(), AdType::Auto);
    EXPECT_EQ(GetAdInsets(), Insets::zeroInsets);
    // Nothing is loaded behind the adverts reported as ready, which -1 in both slots shows.
    EXPECT_EQ(AdmobManager::Instance().GetRewardLoadedIndex(), "[-1, -1]");
}

TEST_P(EitherNetwork, StartsAfterConsentAndStaysChosen) {
    // Each notice of the network arrives twice, yet the consent form appears once and each unit is
    // loaded once.
    ads.courier.manner = Twice;
    ASSERT_TRUE(Start(GetParam()));
    Step(1);
    EXPECT_EQ(phone.consent.consentForms, 1);
    EXPECT_THAT(ads.TakeLoads(), ElementsAre("i0", "r0"));

    // Once a network is chosen, a later start of either one answers true but neither switches nor
    // loads.
    Reset();
    EXPECT_TRUE(Start(AdType::Admob) && Start(AdType::LevelPlay));
    EXPECT_EQ(GetAdType(), GetParam());
    EXPECT_THAT(ads.loads, IsEmpty());
}

TEST_P(EitherNetwork, AFailedStartLoadsOnlyWhenAskedAndOnlyWithConsent) {
    AllowWarning("LevelPlay init failed: Bad key");
    ads.initSucceeds = false;
    EXPECT_FALSE(Start(GetParam()));

    phone.consent.canRequestAds = false;
    // Without consent both requests are answered with false and no load goes out.
    CreateBanner(BannerPosition::Top, Record());
    ShowReward(Record());
    EXPECT_THAT(ads.loads, IsEmpty());

    phone.consent.canRequestAds = true;
    // With consent back, the show still has nothing to present and answers false, but it sets off
    // the load that the failed start left out.
    ShowReward(Record());
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_THAT(ads.TakeLoads(), ElementsAre("r0"));
}

TEST_P(EitherNetwork, EveryShowAnswersOnceAndLoadsTheNext) {
    // A reward counts only if Rewarded comes before Closed, because the answer is given at Closed
    // and a later notice can't change it. An interstitial counts when it closes without having
    // failed first.
    const struct {
        void (*show)(const Callback&);
        QList<ShowNotice> notices;
        bool answer;
    } cases[] = {
        {ShowInterstitial, {Closed}, true},      {ShowInterstitial, {Failed, Closed}, false},
        {ShowReward, {Rewarded, Closed}, true},  {ShowReward, {Closed}, false},
        {ShowReward, {Closed, Rewarded}, false}, {ShowReward, {Failed}, false},
    };
    ASSERT_TRUE(Start(GetParam()));
    for (const auto manner : {WithinCall, FromOtherThread, Twice}) {
        for (const auto& [show, notices, answer] : cases) {
            // Cleared for each case, so the single load counted below is the one that follows the
            // show.
            ads.loads.clear();
            ads.courier.manner = manner;
            ads.showNotices = notices;
            show(Record());
            Frames(3);
            EXPECT_THAT(TakeAnswers(), ElementsAre(answer));
            EXPECT_EQ(ads.loads.size(), 1);
        }
    }
    // LevelPlay keeps its rewarded advert; all others serve once.
    EXPECT_EQ(ads.advertsMade, GetParam() == AdType::Admob ? 2 + 18 : 2 + 6);
}

TEST_P(EitherNetwork, TheAdvertOnScreenKeepsItsCallerAndTheMusicPaused) {
    auto* sound = Spawn<SoundManager>("AppSound", OpenBlankScene());
    sound->PlayBGM();
    ASSERT_TRUE(Start(GetParam()));
    ASSERT_TRUE(sound->IsBGMPlaying());

    // Held notices keep the advert on screen for as long as the test wants.
    ads.courier.manner = Held;
    ShowReward(Record());
    EXPECT_FALSE(IsRewardReady());
    // The second caller is turned away at once with false and must not displace the first, who
    // still has no answer after 30 seconds.
    ShowReward(Record());
    Step(30);
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));
    EXPECT_FALSE(sound->IsBGMPlaying());

    // Now the reward notice reaches the first caller, and the music resumes because the advert is
    // gone.
    ads.courier.DeliverHeld();
    Frames(1);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(sound->IsBGMPlaying());
}

TEST_P(EitherNetwork, ARetryAtOnceIsOneLoadAFrame) {
    ads.failingUnits = {"i0"};
    ASSERT_TRUE(Start(GetParam()));
    EXPECT_FALSE(IsInterstitialReady());
    // A failure delivered within the load call could start the next load inside the last one
    // without end, and a doubled failure could double the loads each round. Four frames must still
    // give four loads.
    for (const auto manner : {WithinCall, Twice}) {
        ads.loads.clear();
        ads.courier.manner = manner;
        Frames(4);
        EXPECT_EQ(TakeInterstitialLoads(), "i0 i0 i0 i0");
    }
}

TEST_P(EitherNetwork, AFailedBannerIsTriedAgainUntilItIsDestroyed) {
    ASSERT_TRUE(Start(GetParam()));
    ads.loads.clear();
    ads.failingUnits = {"banner"};
    CreateBanner(BannerPosition::Top, Record());
    // Stops just short of the retry due after ten seconds. The second call sends no load of its
    // own, so the two loads seen below are the first try and the retry.
    Step(9.9);
    CreateBanner(BannerPosition::Top, Record());
    EXPECT_EQ(GetAdInsets(), Insets::zeroInsets);
    ads.failingUnits.clear();
    Step(0.3);
    // Two callbacks were handed over and three answers arrive, so a banner callback may be called
    // more than once.
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, false, true));
    EXPECT_THAT(ads.TakeLoads(), ElementsAre("banner", "banner"));
    // The banner's height of 100 plus the cutout's 31, as the bars are not shown here.
    EXPECT_EQ(GetAdInsets(), (Insets{.top = 131}));
    DestroyBanner();

    // Neither a retry nor an answer that was on its way brings a destroyed banner back.
    for (const int frames : {0, 5}) {
        CreateBanner(BannerPosition::Top, {});
        Frames(frames);
        DestroyBanner();
        Step(11);
        EXPECT_FALSE(ads.HasBanner());
        EXPECT_EQ(GetAdInsets(), Insets::zeroInsets);
        ads.failingUnits = {"banner"};
    }
}

TEST_P(EitherNetwork, TheBannerKeepsClearOfBarsAndCutouts) {
    using enum BannerPosition;
    using Place = decltype(LevelPlayKit::BannerConfig::position);
    // Admob's numbers are half the pixel values. At the top, edge to edge, the larger of bar and
    // cutout gives 60 / 2 = 30, and with hidden bars the cutout gives 31 / 2, cut to 15. At the
    // bottom (1000 - 100 - 50) / 2 = 425, or 450 when the view already ends at the visible bars.
    // The insets contain the cutout only while the bars are hidden.
    const struct {
        BannerPosition position;
        bool barsVisible;
        bool edgeToEdge;
        Insets insets;
        int admobY;
        Place levelPlay;
    } cases[] = {
        {Top, true, true, {.top = 100}, 30, QPointF(680.5, 31)},
        {Top, true, false, {.top = 100}, 0, QPointF(680.5, 31)},
        {Top, false, true, {.top = 131}, 15, LevelPlayKit::Preset::TopCenter},
        {Bottom, true, true, {.bottom = 100}, 425, QPointF(680.5, 850)},
        {Bottom, true, false, {.bottom = 100}, 450, QPointF(680.5, 900)},
        {Bottom, false, false, {.bottom = 150}, 425, LevelPlayKit::Preset::BottomCenter},
    };
    ASSERT_TRUE(Start(GetParam()));
    for (const auto& test : cases) {
        YLibConfig::g_isSystemBarsVisible = test.barsVisible;
        YLibConfig::g_isEdgeToEdge = test.edgeToEdge;
        CreateBanner(test.position, {});
        Frames(1);
        if (GetParam() == AdType::Admob) {
            EXPECT_EQ(ads.bannerPosition, QPoint(340, test.admobY));
        } else {
            EXPECT_EQ(ads.bannerConfig.position, test.levelPlay);
        }
        EXPECT_EQ(GetAdInsets(), test.insets);
        DestroyBanner();
    }
}

// Holds the interstitial loads expected while no unit fills: first those of the slow retries, then
// those made once the game has asked for an advert.
struct WaterfallCase {
    AdLoadingStrategy strategy;
    const char* inFortySeconds;
    const char* onceAsked;
};

class Waterfall : public PhoneAds, public testing::WithParamInterface<WaterfallCase> {};
// Tries ten seconds apart fit four turns into 39.9 seconds, at 0, 10, 20 and 30. HighFirst walks
// through i1 to i3 and starts over, but turns to i0 once asked. Both loads a high and the normal
// unit per turn, which makes eight. An unknown strategy such as 7 acts like NormalOnly.
INSTANTIATE_TEST_SUITE_P(Ads, Waterfall,
                         testing::Values(WaterfallCase{NormalOnly, "i0 i0 i0 i0", "i0 i0 i0"},
                                         WaterfallCase{AdLoadingStrategy{7}, "i0 i0 i0 i0", "i0 i0 i0"},
                                         WaterfallCase{HighFirst, "i1 i2 i3 i1", "i0 i0 i0"},
                                         WaterfallCase{Both, "i1 i0 i2 i0 i3 i0 i1 i0", "i1 i0 i2 i0 i3 i0"}),
                         [](const auto& test) { return ToString(test.param.strategy).toStdString(); });

TEST_P(Waterfall, TakesItsTimeUntilTheGameAsks) {
    InterstitialLoadingStrategy = GetParam().strategy;
    ads.failingUnits = {"i0", "i1", "i2", "i3"};
    ASSERT_TRUE(Start(AdType::Admob));
    Step(39.9);
    EXPECT_EQ(TakeInterstitialLoads(), GetParam().inFortySeconds);
    // More than a check: asking while nothing is loaded ends the slow pace, and the loads then
    // follow frame by frame.
    EXPECT_FALSE(IsInterstitialReady());
    Frames(2);
    EXPECT_EQ(TakeInterstitialLoads(), GetParam().onceAsked);
}

TEST_F(PhoneAds, FillFirstFallsBackOnTheNormalUnitAndAShowStartsOver) {
    InterstitialLoadingStrategy = FillFirst;
    ads.failingUnits = {"i1", "i2", "i3"};
    ASSERT_TRUE(Start(AdType::Admob));
    // The three high units fail at 0, 10 and 20 seconds, so i0 is tried at 30 and fills.
    Step(31);
    EXPECT_EQ(TakeInterstitialLoads(), "i1 i2 i3 i0");
    EXPECT_TRUE(IsInterstitialLoadToShow);

    ShowInterstitial({});
    Frames(2);
    EXPECT_FALSE(IsInterstitialLoadToShow);
    EXPECT_EQ(AdmobManager::Instance().GetInterstitialLoadedIndex(), "[-1, -1]");
    // The show has begun the order again at i1, which fails. Its retry would load i2 within the
    // next 11 seconds, so finding i1 alone shows that quitting stops the retries.
    OnApplicationQuit();
    Step(11);
    EXPECT_EQ(TakeInterstitialLoads(), "i1");
}

TEST_F(PhoneAds, BothPrefersTheHighUnit) {
    InterstitialLoadingStrategy = Both;
    ads.failingUnits = {"i1"};
    ASSERT_TRUE(Start(AdType::Admob));
    // i1 fails at the start while i0 fills; ten seconds later i2 fills too. The slots then hold
    // normal unit 0 and high unit 2, and the high one is shown first.
    Step(11);
    EXPECT_EQ(AdmobManager::Instance().GetInterstitialLoadedIndex(), "[0, 2]");
    for (int show = 0; show < 2; ++show) {
        ShowInterstitial({});
        Frames(2);
    }
    EXPECT_THAT(ads.shownUnits, ElementsAre("i2", "i0"));
}

TEST_F(PhoneAds, AnOptOutMarksEveryLaterRequest) {
    ASSERT_TRUE(Start(AdType::Admob));
    GoogleUMPManager::SetCCPAOptOut(true);
    CreateBanner(BannerPosition::Top, {});
    ShowInterstitial({});
    ShowReward({});
    Frames(1);
    QStringList markers;
    for (const AdRequest& request : ads.loads) markers += request.extras.value("rdp");
    // The first two loads went out at the start, before the opt-out, and stay unmarked. The banner
    // and the two loads that follow the shows carry the marker.
    EXPECT_THAT(markers, ElementsAre("", "", "1", "1", "1"));
}

}  // namespace
