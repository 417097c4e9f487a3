// However the web service fails a flow, the player is told why, and is left in a scene that is free to act.

#include "foundation/popup/progress.h"
#include "panels/member/member_panel.h"
#include "panels/news/news_flow.h"
#include "panels/rank/rank_type_table.h"
#include "platform/openers/exchange.h"
#include "platform/openers/service.h"
#include "platform/openers/transfer.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/user.h"
#include "scenes/flows/accept_reply.h"
#include "support/dialog_rig.h"

namespace {

// One row of the table below: how to reach a flow, how to send its request and which path the
// reply is set up for. The steps are plain function pointers, so a lambda used here cannot capture
// anything and gets all it needs from the rig.
struct WebFlow {
    const char* name;
    const char* path;
    /// From the signed-in player's empty scene to where the flow starts.
    void (*prepare)(DialogRig& rig);
    /// Sends the request. It is run again after each failure.
    void (*start)(DialogRig& rig);
    // Where a refusal with a negative code leaves the player: in SceneWelcome by default, or in
    // the same scene for a flow marked Stay.
    OnNegativeCode onNegative = OnNegativeCode::BackToWelcome;
};

void Confirm(DialogRig& rig, const QString& button, const QString& question) {
    rig.Choose(button);
    rig.Answer("UMOCommon:" + question, true);
}

void OpenRanking(DialogRig& rig) {
    rig.OpenRanking(true, R"({"record": [{"me": true, "uid": "1001"}, {"uid": "7", "name": "Mei"}]})");
}

void OpenHub(DialogRig& rig) { rig.GoToSelect(true); }

void OpenHubAsGoogleUser(DialogRig& rig) {
    // Set before the hub opens, so that the hub and the account tab reached from it both find a
    // Google login.
    UMO::g_LoginType = LoginType::Google;
    OpenHub(rig);
}

void ReopenAccountTab(DialogRig& rig) {
    // The panel is still open when this runs again after a failure. Leaving it first makes the
    // next choice open the tab anew, which is what sends the request.
    if (rig.Find<MemberPanel>()) rig.Leave();
    rig.Choose("Nickname");
}

void TakeRole(DialogRig& rig, int index) {
    rig.Tap(rig.Find<RoleTable>()->Table()->CellAt(index));
    rig.Settle();
}

void UploadPicture(DialogRig& rig) {
    // A complete picture in the plain PBM format: the mark P1, a width and height of 1 and one
    // black pixel. It is offered anew in each run, before the taps that lead to the upload.
    rig.OfferFile("P1 1 1\n1\n");
    TakeRole(rig, UMORole::IdNormal);
    rig.Choose("OK");
}

// The names end up in the test names, so they have to be unique and made of letters, digits or
// underscores. Rows may share a path: Rename and Role both use UpdateAccount.php but start from
// different tabs.
const WebFlow kFlows[] = {
    {"Member", "Record.php", OpenHub, [](DialogRig& rig) { rig.Choose("Member"); }},
    {"Ranking", "Rank.php", OpenHub, [](DialogRig& rig) { rig.Choose("Rank"); }},
    {"ExchangeOffers", "Exchange.php", OpenHub, [](DialogRig& rig) { rig.Choose("Exchange"); }},
    {"LoginCode", "LoginCode.php", OpenHubAsGoogleUser, ReopenAccountTab},
    {"Rename", "UpdateAccount.php",
     [](DialogRig& rig) {
         rig.OpenMember(true, "Nickname");
         rig.Fill("Name", "Dora");
     },
     [](DialogRig& rig) { Confirm(rig, "Send", "MemberConfirmUpdate"); }},
    {"DeleteAccount", "DeleteAccount.php", [](DialogRig& rig) { rig.OpenMember(true, "Nickname"); },
     [](DialogRig& rig) {
         // The argument is evaluated before Fill is entered, so the question is already open when
         // the Sum field is looked up.
         rig.Fill("Sum", rig.AskToDelete());
         rig.Choose("OK");
     }},
    {"Role", "UpdateAccount.php", [](DialogRig& rig) { rig.OpenMember(true, "Avatar"); },
     [](DialogRig& rig) { TakeRole(rig, 4); }},
    {"Upload", "UploadIcon.php", [](DialogRig& rig) { rig.OpenMember(true, "Avatar"); }, UploadPicture},
    {"News", "News.php", [](DialogRig&) {}, [](DialogRig&) { ShowNewsFlow(); }},
    {"RankingTab", "Rank.php", OpenRanking,
     [](DialogRig& rig) { rig.Tap(rig.Find<RankTypeTable>()->Table()->CellAt(1)); }},
    {"RankingRow", "Record.php", OpenRanking, [](DialogRig& rig) { rig.Tap("Mei"); }},
    {"Exchange", "Exchange.php",
     [](DialogRig&) {
         UMO::SetInt("Coin", 10);
         UMO::ShowExchange(nullptr, {{10, 100}});
     },
     [](DialogRig& rig) { Confirm(rig, "Exchange", "ExchangeConfirm"); }},
    {"Service", "Service.php",
     [](DialogRig& rig) {
         UMO::ShowService(nullptr, 1);
         rig.Settle();
         // Filled in once, as start does no more than press and confirm. Each retry therefore
         // relies on the dialog staying open with its text intact after a failure.
         rig.Fill("Contact", "a");
         rig.Fill("Message", "b");
     },
     [](DialogRig& rig) { Confirm(rig, "Send", "ServiceConfirmSend"); }, OnNegativeCode::Stay},
    {"Publish", "TransferDevice.php", [](DialogRig&) { UMO::ShowTransfer(nullptr); },
     [](DialogRig& rig) { Confirm(rig, "Publish", "TransferConfirmPublish"); }},
    {"Recover", "TransferDevice.php",
     [](DialogRig& rig) {
         UMO::ShowTransfer(nullptr);
         rig.Settle();
         rig.Fill("Code", "ABCD2345");
     },
     [](DialogRig& rig) { Confirm(rig, "Recover", "TransferConfirmRecover"); }, OnNegativeCode::Stay},
};

class WebFailure : public DialogRig, public testing::WithParamInterface<WebFlow> {
protected:
    void ExpectEnd(const WebReply& reply, const QString& message, const QString& scene) {
        // Set up before ExpectTold, which sends the request itself.
        Web().Once(GetParam().path, reply);
        ExpectTold(message, scene);
    }

    void ExpectTold(const QString& message, const QString& scene) {
        // Puts the expected message into each failure report, since one test runs through here up
        // to four times.
        SCOPED_TRACE(message.toStdString());
        Settle();
        GetParam().start(*this);
        // A failed ASSERT leaves this function but not the test, so the caller still goes on to
        // its next reply.
        ASSERT_TRUE(Until([&] { return Shows(message); }));
        // The scene stays busy for as long as the message is open. That is why AwaitFree comes
        // after the message is closed and not before.
        EXPECT_TRUE(Scene()->IsSceneBusy());
        CloseMessage(message);
        AwaitFree();
        Settle();
        EXPECT_EQ(Find<Progress>(), nullptr);
        EXPECT_EQ(SceneName(), scene);
    }
};

// Row names complete the test names, as in
// Flows/WebFailure.EndsWithTheOverlayGoneAndTheSceneFree/Ranking, so a single flow can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Flows, WebFailure, testing::ValuesIn(kFlows),
                         [](const auto& test) { return test.param.name; });

TEST_P(WebFailure, EndsWithTheOverlayGoneAndTheSceneFree) {
    AllowWarning("[YLib]");
    SignIn();
    StubScene("SceneWelcome");
    GetParam().prepare(*this);
    // Read after prepare, because many rows move on to another scene there.
    const QString home = SceneName();

    // The order matters. The first three failures have to leave the player where the same request
    // can be started again, while the refusal with -3 may lead to SceneWelcome and so comes last.
    ExpectEnd(WebReply::Drop(), "UMOCommon:ErrorNetwork", home);
    ExpectEnd(WebReply::Rubbish(), "UMOCommon:ErrorNetwork", home);
    ExpectEnd(WebReply::Refusal(5, "Not today"), "Not today", home);
    ExpectEnd(WebReply::Refusal(-3, "Signed out"), "Signed out",
              GetParam().onNegative == OnNegativeCode::Stay ? home : "SceneWelcome");
}

TEST_P(WebFailure, WithoutAServiceSaysThatThisCopyHasNone) {
    SignIn();
    StubScene("SceneWelcome");
    GetParam().prepare(*this);
    // Preparing a flow may send requests of its own, so the test compares two counts instead of
    // expecting zero.
    const int asked = Web().Count();
    // Cleared after prepare, since several flows need the web service to reach their starting
    // point.
    UMO::g_strURLBase = "";

    ExpectTold("UMOCommon:ErrorNoService", SceneName());
    EXPECT_EQ(Web().Count(), asked);
}

}  // namespace
