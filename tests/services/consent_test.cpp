/*
 * Checks the consent request against a scripted kit that delivers its update and its form through
 * separate couriers. A request asks for the update first and then shows the form, and an error or
 * a timeout ends it with a log line, so awaiting it does not throw.
 */
#include "engine/core/frame_loop.h"
#include "engine/device/preferences.h"
#include "services/consent/google_ump_manager.h"
#include "support/phone/scripted_phone.h"
#include "support/rig.h"

using namespace GoogleUMPManager;
using enum Courier::Manner;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Consent : public Rig {
protected:
    ScriptedPhone phone;
    ScriptedConsent& kit = phone.consent;
};

TEST_F(Consent, TheFormMayTakeAsLongAsTheUserNeeds) {
    // The doubled update must not open a second form. Holding the form for 60 seconds shows that
    // the five-second limit covers the update alone.
    kit.updateCourier.manner = Twice;
    kit.formCourier.manner = Held;
    const Task<> request = RequestConsent();
    Step(60);
    EXPECT_TRUE(request.IsPending());
    EXPECT_EQ(kit.consentForms, 1);
    kit.formCourier.DeliverHeld();
    Frames(1);
    EXPECT_TRUE(request.IsDone());
}

TEST_F(Consent, AnUnansweredUpdateEndsAfterFiveSecondsOfGameTime) {
    kit.updateCourier.manner = Held;
    const Task<> request = RequestConsent();
    // Ten seconds at scale 0 do not count towards the limit, so 4.9 seconds later the request is
    // still pending and 0.2 more end it.
    Time::SetScale(0);
    Step(10);
    Time::SetScale(1);
    Step(4.9);
    EXPECT_TRUE(request.IsPending());

    AllowWarning("RequestConsent timeout");
    Step(0.2);
    EXPECT_TRUE(request.IsDone());
    EXPECT_THAT(LogLines(), Contains("[YLib] RequestConsent timeout"));
    // The answer comes after the request has ended and must not open a form any more.
    kit.updateCourier.DeliverHeld();
    Frames(2);
    EXPECT_EQ(kit.consentForms, 0);
}

TEST_F(Consent, ErrorsAreLoggedAndEndTheRequest) {
    AllowWarning(" error: ");
    kit.updateCourier.manner = kit.formCourier.manner = FromOtherThread;
    kit.formError = {2, "No form"};
    Await(RequestConsent());
    kit.updateError = {1, "Offline"};
    Await(RequestConsent());
    ShowPrivacySettings();
    // Longer than the five-second limit, so a timeout left running would add a line to the log.
    // The one form counted is that of the first request, as the second failed before reaching it.
    Step(6);
    EXPECT_EQ(kit.consentForms, 1);
    EXPECT_THAT(LogLines().filter("[YLib]"),
                ElementsAre("[YLib] RequestConsent error: [2] No form", "[YLib] RequestConsent error: [1] Offline",
                            "[YLib] ShowPrivacySettings error: [2] No form"));
}

TEST_F(Consent, TheOptOutIsKeptAndPassedOn) {
    EXPECT_FALSE(IsCCPAOptOut());
    // Consent is told as the reverse of the opt-out: opting out gives consent=0 and
    // doNotSell=true.
    const std::tuple<bool, QString, QString> cases[] = {
        {true, "1YYN", "doNotSell=true do_not_sell=true consent=0 privacy.consent=false"},
        {false, "1YNN", "doNotSell=false do_not_sell=false consent=1 privacy.consent=true"},
    };
    for (const auto& [isOptOut, privacyString, told] : cases) {
        SetCCPAOptOut(isOptOut);
        EXPECT_EQ(IsCCPAOptOut(), isOptOut);
        EXPECT_EQ(Preferences::GetString("IABUSPrivacy_String"), privacyString);
        EXPECT_EQ(std::exchange(kit.toldNetworks, {}).join(' '), told);
    }
}

}  // namespace
