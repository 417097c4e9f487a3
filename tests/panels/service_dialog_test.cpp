/*
 * Fills in the support form, attaches pictures and checks what is sent, kept or asked before
 * closing. A file is offered first and picked up by the Attach button, and replies wait in a queue
 * until Send is confirmed. Two codes typed as the contact lead to a report on screen in place of a
 * request.
 */
#include "panels/service/service_dialog.h"

#include "engine/core/clock.h"
#include "engine/device/gallery.h"
#include "foundation/config/config.h"
#include "foundation/text/y_util_localization.h"
#include "panels/service/diagnostics.h"
#include "platform/openers/service.h"
#include "platform/settings.h"
#include "platform/state/device.h"
#include "services/ads/ad_manager.h"
#include "support/dialog_rig.h"
#include "support/phone/scripted_phone.h"

namespace {

class ServiceTest : public DialogRig {
protected:
    // The type preselects the category. With 0 none is chosen, and an ordinary form cannot be sent
    // until the user picks one.
    void Open(int type) {
        SignIn();
        UMO::ShowService(nullptr, type);
        Settle();
    }

    static bool CanSend() { return FindNamed("Send")->GetComponent<YButton>()->Interactable(); }
    static QByteArray Photo() { return WebReply::Png(Sprite("bg/evening").Render({500, 300})).body; }
};

TEST_F(ServiceTest, SendsAWholeFormAndKeepsItWhenItIsRefused) {
    Open(0);
    SavePicture("ServiceDialog");
    Fill("Contact", "ann@example.org");
    Fill("Message", "My cannon will not jump.");
    // Contact and message are filled in, but the category is still missing.
    EXPECT_FALSE(CanSend());
    Choose("Category");
    Tap(YUtilLocalization::GetLocalizedString("UMOCommon", "ServiceType3"));
    OfferFile(Photo());
    Choose("Attach");
    SavePicture("ServiceDialogFilled");

    Web().Once("Service.php", WebReply::Refusal(5, "Busy"));
    Web().Once("Service.php", WebReply::Ok(R"({"result_msg": "Thank you"})"));
    // Nothing is typed between the two rounds, so the second request proves that the refused form
    // kept its category, texts and picture. Only the accepted one closes the dialog.
    for (const QString answer : {"Busy", "Thank you"}) {
        Choose("Send");
        Answer("UMOCommon:ServiceConfirmSend", true);
        CloseMessage(answer);
        const WebRequest sent = Web().Last("Common/Service.php");
        EXPECT_EQ(sent.values.first(3), QStringList({"3", "ann@example.org", "My cannon will not jump."}));
        EXPECT_EQ(sent.files["attach"], Photo());
    }
    Settle();
    EXPECT_EQ(Find<ServiceDialog>(), nullptr);
}

TEST_F(ServiceTest, ClosingAsksOnlyWhenSomethingWouldBeLost) {
    Open(3);
    OfferFile(Photo());
    Choose("Attach");
    Choose("Close");
    // The picture alone is enough to bring up the question; the preselected category is not, as
    // the second Close shows once the picture is gone.
    Answer("UMOCommon:ServiceConfirmClose", false);
    Choose("Trash");
    Choose("Close");
    EXPECT_EQ(Find<ServiceDialog>(), nullptr);
}

TEST_F(ServiceTest, AFileThatIsNoUsablePictureLeavesTheFormAsItWas) {
    AllowWarning("Couldn't load texture");
    Open(1);
    // The header announces 60000 by 60000 pixels with no data behind it, so the size has to be
    // judged before memory is reserved for it. The next file starts as a valid picture but carries
    // 40 MiB of zeros, so it fails by length.
    const QByteArray hugePicture = "P5 60000 60000 255 ";
    const QByteArray hugeFile = Photo() + QByteArray(40 << 20, 0);
    for (const QByteArray& file : {QByteArray(), QByteArray("no picture"), hugePicture, hugeFile}) {
        OfferFile(file);
        Choose("Attach");
        EXPECT_EQ(FindNamed("Trash"), nullptr);
        EXPECT_FALSE(Scene()->IsSceneBusy());
    }
    // This device never reaches an end, so reading has to stop at a limit and give nothing back.
    EXPECT_TRUE(Gallery::ReadFile("/dev/zero").isEmpty());
}

TEST_F(ServiceTest, EscapeClosesTheFileDialogAndNotTheFormBeneathIt) {
    Open(1);
    Choose("Attach");
    ASSERT_TRUE(Gallery::IsBusy());
    SavePicture("GalleryPicker");
    // The picker lies on top and takes the key; the scene must be free again while the form stays
    // open.
    Back();
    Settle();
    EXPECT_FALSE(Gallery::IsBusy() || Scene()->IsSceneBusy());
    EXPECT_NE(Find<ServiceDialog>(), nullptr);
}

TEST_F(ServiceTest, AnAccessCodeShowsTheDeviceInsteadOfSending) {
    Open(0);
    Fill("Contact", "$$QZHTWM");
    // Neither category nor message is set: a code in the contact field is enough to enable Send.
    Choose("Send");
    SavePicture("DeviceDiagnostics");
    const QString report = Diagnostics::DeviceReport();
    EXPECT_TRUE(report.startsWith("DeviceID:[" + Global::g_strDeviceID + "]\nScreen:["));
    CloseMessage(report);
    EXPECT_EQ(Web().Count(), 0);

    Config::Override("diag_device", "");
    EXPECT_FALSE(Diagnostics::ForAccessCode("") || Diagnostics::ForAccessCode("$$qzhtwm"));
}

TEST_F(ServiceTest, TheOtherAccessCodeShowsTheAdvertState) {
    const ScriptedPhone phone;
    Open(0);
    AdManager::InitAdmob("banner", {"i0"}, {"r0"}, {});
    AdManager::NoviceProtect = 24;
    // The report shows the last six characters of each ID, 567890 here, and a shorter one such as
    // abc whole.
    AdManager::RewardExtraID = {"unit/1234567890", "abc"};
    // A first launch at this moment falls within the novice protection, hence isNovice:[True].
    UMO::SetInt64("FirstLaunch", Clock::NowMs());
    Fill("Contact", "$$kbyrpe");
    Choose("Send");
    SavePicture("AdDiagnostics");
    CloseMessage(
        "PreferAdType:[Auto]\nCurrentAdType:[Admob]\nRewardCD:[60]\nRewardDaily:[3]\nRewardCount:[0]\n"
        "InterstitialInterval:[0]\nInterstitialCount:[0]\nNoviceProtect:[24]\nisNovice:[True]\nBannerDisabled:[False]\n"
        "RewardLoadingStrategy:[NormalOnly]\nInterstitialLoadingStrategy:[NormalOnly]\nRewardExtraID:[567890, abc]\n"
        "InterstitialExtraID:[]\nisRewardReady:[True][0, -1]\nisInterstitialReady:[True][0, -1]\n");
}

}  // namespace
