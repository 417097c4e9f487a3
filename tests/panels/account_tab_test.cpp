/*
 * Checks the account tab of the member panel, online and offline: new names and passwords, the
 * login code and the deletion of an account. The tests script the web replies, work the named
 * controls through DialogRig, then compare the settings, the remembered logins and the last
 * request. Save() and Delete() carry out the dialog steps, while History() and StoredLogin()
 * flatten the stored state for one comparison.
 */
#include <gmock/gmock.h>

#include "engine/controls/input_field.h"
#include "platform/player/login_log.h"
#include "platform/settings.h"
#include "platform/state/user.h"
#include "support/dialog_rig.h"

using testing::ElementsAre;

namespace {

class AccountTabTest : public DialogRig {
public:
    /// The remembered accounts, then their passwords.
    static QStringList History() {
        QStringList accounts;
        QStringList passwords;
        UMO::ReadLoginLog(accounts, passwords);
        return accounts + passwords;
    }

    // Gives index, account and password in one string, such as "1 Alice secret".
    static QString StoredLogin() {
        return QString("%1 %2 %3")
            .arg(UMO::GetInt("LastAccIndex"))
            .arg(UMO::GetString("AutoLoginAcc"), UMO::GetString("AutoLoginPW"));
    }

    // The reply is queued before Send, because the request follows the confirmation. Its
    // result_msg has to be "Saved", or CloseMessage() will not find its text.
    void Save(const char* reply) {
        Web().Once("UpdateAccount.php", WebReply::Ok(reply));
        Choose("Send");
        Answer("UMOCommon:MemberConfirmUpdate", true);
        CloseMessage("Saved");
        AwaitFree();
    }

    void Delete() {
        // The argument is evaluated first, so the dialog is open and its sum known by the time the
        // field is looked up.
        Fill("Sum", AskToDelete());
        Tap(FindNamed("OK"));
    }
};

TEST_F(AccountTabTest, ChecksTheNameAndRenamesTheOfflinePlayer) {
    OpenMember(false, "Nickname");
    EXPECT_FALSE(Input("Password"));
    SavePicture("MemberAccountOffline");

    // Three letters are too few and thirteen too many. A name of the wrong length stays in the
    // field for correction, whereas the forbidden quote below empties it.
    const std::pair<QString, QString> faults[] = {{"abc", "Short"}, {"abcdefghijklm", "Long"}};
    for (const auto& [name, fault] : faults) {
        Fill("Name", name);
        Key(Qt::Key_Return);
        CloseMessage("UMOCommon:MemberErrorName" + fault);
        EXPECT_EQ(Input("Name")->Text(), name);
    }
    Fill("Name", "Bob'");
    EXPECT_EQ(Input("Name")->Text(), "");
    CloseMessage("UMOCommon:MemberErrorNameSymbol");

    Fill("Name", "Dora");
    Choose("Send");
    // Whatever this second Send finds in the field, the stored name must still be Dora.
    Choose("Send");
    EXPECT_EQ(UMO::GetString("SingleName"), "Dora");
    EXPECT_EQ(Input("Name")->Text(), "");
    Leave();
    EXPECT_TRUE(Shows("Dora"));
}

TEST_F(AccountTabTest, TheStoredLoginFollowsANewNameOrPassword) {
    OpenMember(true, "Nickname");
    UMO::WriteLoginLog({"Bert", "Alice"}, {"b", "a"});
    Fill("Password2", "secret");
    // The new password stands in one of the two fields only, so the mismatch is reported and
    // nothing is saved.
    Tap(FindNamed("Send"));
    EXPECT_TRUE(Shows("UMOCommon:MemberPWNotMatch"));
    Step(3);
    Fill("Password", "secret");
    SavePicture("MemberAccount");
    Save(R"({"result_msg": "Saved", "password": "secret"})");
    EXPECT_EQ(Web().Last("UpdateAccount.php")["pw"], "secret");
    // Only what has changed is posted: here the password without the account, below the account
    // without the password.
    EXPECT_FALSE(Web().Last("UpdateAccount.php").Has("acc"));
    EXPECT_EQ(StoredLogin(), "1 Alice secret");

    Fill("Name", "Alicia");
    // The service answers with a name other than the one typed, and its version is what the
    // history must keep, in Alice's old place.
    Save(R"({"result_msg": "Saved", "account": "Alicia2"})");
    EXPECT_FALSE(Web().Last("UpdateAccount.php").Has("pw"));
    EXPECT_THAT(History(), ElementsAre("Bert", "Alicia2", "b", "secret"));

    // With the entry gone there is nothing to rename. The typed name is still stored for the
    // automatic login, but the index becomes -1 and the history is not extended.
    UMO::EraseLoginLog("Alicia2");
    Fill("Name", "Alix");
    Save(R"({"result_msg": "Saved"})");
    EXPECT_EQ(StoredLogin(), "-1 Alix secret");
    EXPECT_THAT(History(), ElementsAre("Bert", "b"));
    EXPECT_EQ(UMO::g_strAccount, "Alix");
}

TEST_F(AccountTabTest, ALoginCodeIsRenewedUntilThePanelCloses) {
    // The one-time reply is used first, so the first code lasts 30 seconds and later ones 5.
    Web().Once("LoginCode.php", WebReply::Ok(R"({"logincode": "482913", "expire": 30})"));
    Web().On("LoginCode.php", WebReply::Ok(R"({"logincode": "775021", "expire": 5})"));
    SignIn();
    UMO::g_LoginType = LoginType::Google;
    OpenMember(true, "Nickname");
    Step(1);
    EXPECT_TRUE(Shows("482913") && Shows("28"));
    EXPECT_FALSE(Input("Password"));
    SavePicture("MemberLoginCode");

    // Stops just short of the 30 seconds, with one request made; the next 1.5 seconds pass the
    // expiry and bring the second.
    Step(27);
    EXPECT_EQ(Web().Count("LoginCode.php"), 1);
    Step(1.5);
    EXPECT_TRUE(Shows("775021"));
    Leave();
    // Twice the life of the second code, so an open panel would have asked again.
    Step(10);
    EXPECT_EQ(Web().Count("LoginCode.php"), 2);
}

TEST_F(AccountTabTest, OnlyTheRightSumDeletesTheAccount) {
    Web().On("DeleteAccount.php", WebReply::Ok(R"({"result_msg": "Farewell"})"));
    OpenMember(true, "Nickname");
    UMO::WriteLoginLog({"Bert", "Alice"}, {"b", "a"});

    // A leading zero leaves the number equal but the text different, such as "012" for 12. It must
    // be refused, which empties the field.
    Fill("Sum", "0" + AskToDelete());
    SavePicture("DeleteAccountDialog");
    Tap(FindNamed("OK"));
    Step(1.1);
    EXPECT_EQ(Input("Sum")->Text(), "");
    Back();
    AwaitFree();
    // Even the right sum deletes nothing when the dialog is cancelled.
    Fill("Sum", AskToDelete());
    Choose("Cancel");
    AwaitFree();
    EXPECT_EQ(Web().Count("DeleteAccount.php"), 0);

    Delete();
    CloseMessage("Farewell");
    AwaitScene("SceneWelcome");
    EXPECT_EQ((*Scene())["isLogout"], "True");
    EXPECT_EQ(Web().Last("DeleteAccount.php")["online"], "1");
    // Alice's name and password both leave the lists, while Bert's stay paired.
    EXPECT_THAT(History(), ElementsAre("Bert", "b"));
}

TEST_F(AccountTabTest, TheOfflineRecordIsWipedOnlyOnceTheServiceAgrees) {
    // The replies are used in this order: the first attempt is refused and must leave the offline
    // name, the second wipes it.
    Web().Once("DeleteAccount.php", WebReply::Refusal(5, "Not now"));
    Web().Once("DeleteAccount.php", WebReply::Ok(R"({"result_msg": "Farewell"})"));
    OpenMember(false, "Nickname");
    Delete();
    CloseMessage("Not now");
    EXPECT_NE(UMO::GetString("SingleName"), "");
    Delete();
    CloseMessage("Farewell");
    EXPECT_EQ(UMO::GetString("SingleName"), "");
    EXPECT_EQ(Web().Last("DeleteAccount.php")["online"], "0");
}

}  // namespace
