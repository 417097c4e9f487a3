/*
 * Checks the gate before a rewarded advert: question, advert, then a BusyHold that is truthy just
 * when the reward was earned. Offer plays the part of a caller, counting grants and noting each
 * engagement change, and Watch runs it through to a free scene. Time is stepped by hand to cross
 * the cool-down and the end of the day.
 */
#include "scenes/flows/reward_gate.h"

#include "engine/core/clock.h"
#include "foundation/popup/progress.h"
#include "services/ads/ad_settings.h"
#include "support/game_rig.h"
#include "support/phone/scripted_phone.h"

using testing::ElementsAre;

namespace {

class RewardGateTest : public GameRig {
protected:
    void Start() {
        StubScene("SceneWelcome");
        Launch();
        AwaitScene("SceneWelcome");
        Step(1);
    }

    Task<> Offer() {
        const auto note = [this](bool isEngaged) { engagements += isEngaged; };
        const BusyHold earned = co_await WatchRewardedAdvert({.question = "Watch?", .onEngaged = note});
        if (!earned) co_return;
        EXPECT_TRUE(Scene()->IsSceneBusy() && Find<Progress>());
        ++granted;
    }

    void Watch() {
        Offer();
        Answer("Watch?", true);
        AwaitFree();
    }

    ScriptedPhone phone;
    QList<bool> engagements;
    int granted = 0;
};

TEST_F(RewardGateTest, EarnedRewardsStartTheCoolDownAndUseUpTheDaysAllowance) {
    Start();
    AdManager::RewardDaily = 2;
    Watch();
    // After 47 s the notice still names 12, so the 13 s stepped further down are enough to end the
    // cool-down.
    Step(47);
    Offer();
    ASSERT_TRUE(Shows("UMOCommon:RewardCD"));
    EXPECT_TRUE(FindLabel("UMOCommon:RewardCD")->Text().contains("12"));
    EXPECT_FALSE(Scene()->IsSceneBusy());
    Step(13);
    Watch();

    // Waits out the cool-down, so that the allowance of 2 is what refuses this offer.
    Step(61);
    Offer();
    CloseMessage("UMOCommon:RewardDaily");
    EXPECT_FALSE(Scene()->IsSceneBusy());
    EXPECT_EQ(granted, 2);

    // The new day starts the count afresh: RewardCount is 1 although three rewards were granted.
    Clock::Set(Clock::Now().addDays(1));
    Watch();
    EXPECT_EQ(granted, 3);
    EXPECT_EQ(AdManager::RewardCount, 1);
}

TEST_F(RewardGateTest, ADeclinedOrUnfinishedAdvertGrantsAndCountsNothingAndFreesTheScene) {
    Start();
    Offer();
    // Refused without a question or a call to onEngaged, so the list holds one true and not two.
    Offer();
    EXPECT_THAT(engagements, ElementsAre(true)) << "the second tap finds the scene busy";
    Answer("Watch?", false);
    EXPECT_FALSE(Scene()->IsSceneBusy());

    phone.ads.showNotices = {ShowNotice::Closed};
    Watch();
    EXPECT_THAT(engagements, ElementsAre(true, false, true, false));
    EXPECT_EQ(phone.ads.shows.size(), 1);
    EXPECT_EQ(granted + AdManager::RewardCount, 0);
}

TEST_F(RewardGateTest, SaysSoWhenNoAdvertIsLoaded) {
    AllowWarning("[YLib]");
    phone.ads.failingUnits = {"dev-admob-reward", "dev-admob-reward2"};
    Start();
    Offer();
    EXPECT_TRUE(Shows("UMOCommon:RewardNoAd"));
    EXPECT_FALSE(Scene()->IsSceneBusy());
}

}  // namespace
