/*
 * Checks the wording of the first [YLib] log line after each scripted failure of the ad networks
 * and of Facebook. A table row holds a function that makes the phone fail and works the client
 * until the failure is out, together with the line expected. The one parameterised test runs a row
 * on its own rig and phone and then reads the log. A row has to script its failure before it
 * starts the service, since the start is what runs into it.
 */
#include "services/ads/ad_manager.h"
#include "services/signin/sign_in_manager.h"
#include "support/phone/scripted_phone.h"
#include "support/rig.h"

namespace {

struct FailureCase {
    // Doubles as the suffix of the test's name, so it must be unique and hold only characters that
    // GoogleTest takes in a name.
    const char* what;
    /// Scripts the phone to fail and sets the client to work until it has.
    void (*fail)(ScriptedPhone&, Rig&);
    QString line;
};

// GoogleTest finds this through the argument's type and prints the row's name in place of its raw
// bytes.
void PrintTo(const FailureCase& test, std::ostream* out) { *out << test.what; }

void StartAds(Rig& rig, AdManager::AdType network) {
    bool isStarted = false;
    // The flag notes that an answer came and ignores the bool, so a refused start, as in
    // LevelPlayStart, also ends the wait instead of throwing.
    const auto onDone = [&isStarted](bool) { isStarted = true; };
    if (network == AdManager::AdType::Admob) {
        AdManager::InitAdmob("banner", {"i0", "i1"}, {"r0", "r1"}, onDone);
    } else {
        AdManager::InitLevelPlay("key", "banner", "i0", "r0", onDone);
    }
    if (!rig.Until([&] { return isStarted; })) throw std::runtime_error("The network never answered");
    rig.Frames(2);
}

void FailBanner(Rig& rig, AdManager::AdType network) {
    StartAds(rig, network);
    AdManager::CreateBanner(AdManager::BannerPosition::Bottom, {});
    rig.Frames(2);
}

const FailureCase kFailures[] = {
    {"AdMobBanner",
     [](ScriptedPhone& phone, Rig& rig) {
         phone.ads.failingUnits = {"banner"};
         FailBanner(rig, AdManager::AdType::Admob);
     },
     "Failed to load banner: [3] No fill"},
    {"LevelPlayBanner",
     [](ScriptedPhone& phone, Rig& rig) {
         phone.ads.failingUnits = {"banner"};
         FailBanner(rig, AdManager::AdType::LevelPlay);
     },
     "Failed to load banner: [3] No fill"},
    {"AdMobInterstitial",
     [](ScriptedPhone& phone, Rig& rig) {
         phone.ads.failingUnits = {"i0"};
         StartAds(rig, AdManager::AdType::Admob);
     },
     "Interstitial ad failed to load an ad with error: No fill"},
    {"AdMobRewarded",
     [](ScriptedPhone& phone, Rig& rig) {
         phone.ads.failingUnits = {"r0"};
         StartAds(rig, AdManager::AdType::Admob);
     },
     "Rewarded ad failed to load an ad with error: No fill"},
    {"LevelPlayRewarded",
     [](ScriptedPhone& phone, Rig& rig) {
         phone.ads.failingUnits = {"r0"};
         StartAds(rig, AdManager::AdType::LevelPlay);
     },
     "Failed to load reward: No fill"},
    {"LevelPlayStart",
     [](ScriptedPhone& phone, Rig& rig) {
         phone.ads.initSucceeds = false;
         StartAds(rig, AdManager::AdType::LevelPlay);
     },
     "LevelPlay init failed: Bad key"},
    {"FacebookStart",
     [](ScriptedPhone& phone, Rig& rig) {
         phone.facebook.initSucceeds = false;
         rig.Await(SignInManager::InitSignInFacebook());
     },
     "Failed to Initialize the FB SDK"},
    {"FacebookProfile",
     [](ScriptedPhone& phone, Rig& rig) {
         phone.facebook.isLoggedIn = true;
         phone.facebook.profile = {.error = "Session expired"};
         rig.Await(SignInManager::InitSignInFacebook());
         SignInManager::SignInWithFacebook({});
         rig.Frames(2);
     },
     "Failed to get FB profile: Session expired"},
};

class FailureLogs : public Rig, public testing::WithParamInterface<FailureCase> {
protected:
    ScriptedPhone phone;
};

TEST_P(FailureLogs, SayWhatFailedInTheirOwnWords) {
    const FailureCase& test = GetParam();
    AllowWarning("[YLib]");
    test.fail(phone, *this);
    // value(0) gives an empty string when nothing was logged, so a missing line fails the
    // comparison instead of reading past the list. Later lines are not compared.
    EXPECT_EQ(LogLines().filter("[YLib]").value(0), "[YLib] " + test.line);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailureLogs, testing::ValuesIn(kFailures),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
