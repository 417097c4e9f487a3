/*
 * Checks the dialog that shows the privacy and agreement documents: when it blocks the way into
 * the game, how acceptance is kept, and which controls it offers. Some tests launch the client
 * with the documents unread and follow the welcome scene, others open one document directly with
 * Open(). Page() tells which document is on show.
 */
#include "panels/documents/doc_dialog.h"

#include <gmock/gmock.h>

#include "foundation/store/sqlite.h"
#include "foundation/widgets/y_web_view.h"
#include "platform/openers/privacy.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/language.h"
#include "services/consent/google_ump_manager.h"
#include "support/phone/scripted_phone.h"
#include "support/welcome_rig.h"

namespace {

class DocDialogTest : public WelcomeRig {
public:
    // The bare file name, such as "privacy0.html". An empty string means that no dialog is open.
    static QString Page() { return Find<DocDialog>() ? Find<YWebView>()->Content()->address.fileName() : ""; }

    void Open(bool bPrivacyAgree) {
        UMO::ShowPrivacyAgree(nullptr, bPrivacyAgree);
        Step(0.3);
    }

    void Close() {
        Back();
        Step(0.3);
    }
};

TEST_F(DocDialogTest, NothingLeadsOnUntilBothDocumentsAreAccepted) {
    Launch(Documents::Unread);
    AwaitScene("SceneWelcome");
    Step(0.3);
    SavePicture("DocDialog");
    EXPECT_TRUE(Page().startsWith("privacy"));
    // Cancelling the first document still leads to the second, and the OK there accepts the second
    // alone.
    Click("Cancel");
    EXPECT_TRUE(Page().startsWith("agreement"));
    Click("OK");
    EXPECT_FALSE(UMO::GetBool("Privacy"));
    EXPECT_TRUE(UMO::GetBool("Agreement"));

    // The privacy document is still unaccepted, so the button brings the dialog back instead of
    // going online.
    Click("Online");
    Close();
    EXPECT_EQ(Page(), "");
    Click("Single");
    Click("OK");
    AwaitFree();
    // Accepting only closes the dialog; the button has to be tapped again to leave the scene.
    EXPECT_EQ(SceneName(), "SceneWelcome");
    Click("Single");
    AwaitScene("SceneSelect");
}

TEST_F(DocDialogTest, WhatTheStoreCanNotKeepIsAcceptedForTheRun) {
    // The refused writes raise these warnings.
    AllowWarning("attempt to write a readonly database");
    AllowWarning("Could not execute SQL statement");
    AllowWarning("Could not finalize SQL statement");
    Launch(Documents::Unread);
    AwaitScene("SceneWelcome");
    Step(0.3);
    // As on a device that has just filled up: every write is refused from now on.
    ASSERT_TRUE(SQLite::GetInstance().ExecNon("PRAGMA query_only=1"));
    Click("OK");
    Click("OK");  // The message that the acceptance could not be saved.
    Click("OK");
    // The stored flag stays false, yet both documents count as accepted for as long as the process
    // runs.
    EXPECT_FALSE(UMO::GetBool("Privacy"));
    EXPECT_TRUE(UMO::IsAccepted(true) && UMO::IsAccepted(false));

    Click("Single");
    AwaitScene("SceneSelect");
    EXPECT_EQ(Page(), "");
}

TEST_F(DocDialogTest, AnAcceptedDocumentOpensInEveryLanguageWithASingleButton) {
    Boot();
    for (int language = 0; language < 5; ++language) {
        Global::ChangeLanguage(static_cast<ObLanguage>(language));
        for (const QString document : {"privacy", "agreement"}) {
            Open(document == "privacy");
            // The language number is part of the file name, such as "agreement3.html".
            EXPECT_EQ(Page(), document + QString::number(language) + ".html");
            EXPECT_EQ(FindNamed("Cancel"), nullptr);
            // With Cancel gone, the remaining button sits in the middle.
            EXPECT_EQ(FindNamed("OK")->AnchoredPosition().x(), 0);
            Click("OK");
            EXPECT_EQ(Page(), "");
        }
    }
}

TEST_F(DocDialogTest, TheConsentControlsFollowTheCountry) {
    ScriptedPhone phone;
    phone.consent.isPrivacyOptionsRequired = true;
    Boot(Documents::Unread);
    // The agreement offers neither control here, although the consent service asks for privacy
    // options; the privacy document does show that button.
    Open(false);
    EXPECT_FALSE(FindNamed("AdPrivacy") || FindNamed("DoNotSell"));
    Close();
    Open(true);
    SavePicture("DocDialogAdPrivacy");
    Click("AdPrivacy");
    EXPECT_EQ(phone.consent.privacyForms, 1);
    Close();

    // For this country the opt-out switch takes the place of the privacy options button, even
    // though the options are still required.
    Global::g_strCountry = "US";
    Open(true);
    EXPECT_EQ(FindNamed("AdPrivacy"), nullptr);
    Click("DoNotSell");
    EXPECT_TRUE(GoogleUMPManager::IsCCPAOptOut());
    Close();
    // The switch now appears with the agreement as well, and it must show the choice made in the
    // earlier dialog.
    Open(false);
    SavePicture("DocDialogDoNotSell");
    EXPECT_TRUE(FindNamed("DoNotSell")->GetComponent<YButton>()->IsChecked());
}

}  // namespace
