/*
 * Follows a player's record from one device to another through a code. Publishing uploads a dump
 * of the database, stores the code in Preferences and empties the profile; recovering loads a dump
 * and then confirms it to the server. The request field "act" tells the steps apart: 0 publishes,
 * 1 fetches and 2 confirms. The tests compare profile rows before and after, since a failure at
 * any step must leave them as they were.
 */
#include "panels/transfer/transfer_dialog.h"

#include <QDir>

#include "engine/core/clock.h"
#include "engine/core/folders.h"
#include "engine/device/preferences.h"
#include "foundation/store/cache.h"
#include "foundation/store/profile.h"
#include "foundation/store/sqlite.h"
#include "platform/openers/transfer.h"
#include "platform/settings.h"
#include "platform/state/device.h"
#include "support/dialog_rig.h"

namespace {

const QString kPath = "TransferDevice.php";

class TransferTest : public DialogRig {
protected:
    TransferTest() {
        Web();
        Boot();
        StubScene("SceneSplash");
        UMO::SetInt("SingleWinRound", 41);
    }

    void Open() {
        UMO::ShowTransfer(nullptr);
        Settle();
    }

    // The reply must be queued before the question is answered, because the answer sends the
    // request.
    void Publish(const char* reply) {
        Web().Once(kPath, WebReply::Ok(reply));
        Choose("Publish");
        Answer("UMOCommon:TransferConfirmPublish", true);
    }

    void Recover(const QString& record) {
        Web().Once(kPath, WebReply::Ok(Json{{"uid", 77}, {"record", record}}));
        Choose("Recover");
        Answer("UMOCommon:TransferConfirmRecover", true);
    }

    static void MoveToAnotherDevice(const QString& folder) {
        // The folder has to change before the database restarts, or it would open the old file
        // again. Profile and cache are then set up in the new database.
        ASSERT_TRUE(Folders::UseData(folder));
        SQLite::GetInstance().RestartDB();
        SQLProfile::Init();
        SQLCache::Init();
        Global::g_strDeviceID = "new-device";
    }

    static SQLite::Rows Record() { return *SQLite::GetInstance().Exec("SELECT * FROM profile ORDER BY 1"); }
};

TEST_F(TransferTest, ARecordArrivesInAnotherDataFolderAsItLeft) {
    // The quote, semicolon, line break and Chinese characters would show a dump that is badly
    // quoted or split at the wrong place.
    const QString name = "O'Brien; 象棋\n2";
    UMO::SetString("SingleName", name);
    YProfile::SetString("Plain", name);
    SQLCache::WriteCache("icon", "bytes", 600);
    const SQLite::Rows before = Record();
    Open();
    SavePicture("TransferDialog");
    Publish(R"({"code": "ABCD2345"})");
    ASSERT_TRUE(Until([] { return Shows("UMOCommon:TransferPublish"); }));
    // The profile is already empty while the message is still open. The code lives in Preferences,
    // outside the profile, and so remains.
    EXPECT_TRUE(Record().isEmpty());
    EXPECT_EQ(Preferences::GetString("TransferCode"), "ABCD2345");
    CloseMessage("UMOCommon:TransferPublish");
    AwaitScene("SceneSplash");
    EXPECT_EQ(Web().Last()["act"], "0");
    // The dump is taken now because Last() will mean a later request after the recovery.
    const QByteArray dump = Web().Last().files["Record"];

    MoveToAnotherDevice(Folders::Data() + "/other");
    // This value belongs to the new device alone and must be gone afterwards, since a recovery
    // replaces the profile and does not merge into it.
    UMO::SetInt("SingleLoseRound", 3);
    Open();
    Fill("Code", "ABCD2345");
    Recover(dump);
    CloseMessage("UMOCommon:TransferRecoverDone");
    EXPECT_TRUE(Until([] { return !Find<TransferDialog>(); }));

    // Request 0 published and request 1 fetched with the code. The last one confirms, with act 2
    // and uid 77, which join to "277".
    EXPECT_EQ(Web().Requests()[1]["code"], "ABCD2345");
    EXPECT_EQ(Web().Last()["act"] + Web().Last()["uid"], "277");
    EXPECT_EQ(UMO::GetString("SingleName"), name);
    EXPECT_EQ(UMO::GetLastDevice(), "new-device");
    EXPECT_TRUE(UMO::GetBool("Transfer") && UMO::GetBool("SingleRecordDirty"));
    EXPECT_FALSE(YProfile::HasKey("SingleLoseRound") || SQLCache::ReadCache("icon"));
    EXPECT_FALSE(Preferences::HasKey("TransferCode") || Preferences::HasKey("TransferStamp"));
    // Whole tables cannot be compared, because the recovery adds marks of its own and LastDevice
    // now names the new device.
    for (const SQLite::Row& row : before) {
        if (!row.contains("LastDevice")) EXPECT_TRUE(Record().contains(row)) << row[0].toString().toStdString();
    }
}

TEST_F(TransferTest, TheStoreIsKeptUnlessACodeLeadsBackToIt) {
    const SQLite::Rows before = Record();
    Open();
    // The reply is accepted but has no code; emptying the profile now would lose the record for
    // good.
    Publish("{}");
    CloseMessage("UMOCommon:ErrorUnknown");
    AwaitFree();

    // A folder in the file's place keeps the code from reaching the disk.
    AllowWarning("references");
    QFile::remove(Folders::Data() + "/Preferences.ini");
    ASSERT_TRUE(QDir(Folders::Data()).mkpath("Preferences.ini"));
    Publish(R"({"code": "ABCD2345"})");
    CloseMessage("UMOCommon:ErrorUnknown");
    AwaitFree();
    EXPECT_EQ(Record(), before);
    EXPECT_FALSE(Preferences::HasKey("TransferCode"));
}

TEST_F(TransferTest, ABadDumpChangesNothingAndIsNotConfirmed) {
    AllowWarning("[YLib]");
    const SQLite::Rows before = Record();
    const QString whole = *SQLite::GetInstance().DumpDB();
    Open();
    Fill("Code", "ABCD2345");
    // The dumps are empty, cut in half, and complete but led by a foreign statement. The half one
    // could fail midway, so nothing of it may remain, and act must not go on to 2.
    for (const QString& record : {QString(""), whole.left(whole.size() / 2), "ATTACH 'x' AS x;\n" + whole}) {
        Recover(record);
        CloseMessage("UMOCommon:ErrorUnknown");
        AwaitFree();
        EXPECT_EQ(Web().Last()["act"], "1");
        EXPECT_EQ(Record(), before);
    }
}

TEST_F(TransferTest, APublishedCodeIsShownForTwoDays) {
    Preferences::SetString("TransferCode", "ABCD2345");
    // The limit is exclusive: 47 hours still shows the code, 48 no longer does. At -1 the stamp
    // lies in the future, as after a clock set back, and the code is shown too. While it is shown,
    // Publish is missing.
    for (const int hours : {-1, 47, 48}) {
        Preferences::SetString("TransferStamp", QString::number(Clock::NowMs() - hours * 3'600'000));
        Open();
        EXPECT_EQ(Shows("ABCD2345"), hours < 48);
        EXPECT_EQ(FindNamed("Publish") == nullptr, hours < 48);
        if (hours == 47) SavePicture("TransferDialogWithCode");
        Choose("OK");
        EXPECT_EQ(Find<TransferDialog>(), nullptr);
    }
}

TEST_F(TransferTest, AShortCodeSendsNothingAndTheBackKeyDoesNotClose) {
    Open();
    EXPECT_FALSE(FindNamed("Recover")->GetComponent<YButton>()->Interactable());
    // Seven characters enable the button but are one short of a code, so the tap ends in a message
    // before any request.
    Fill("Code", "ABCD234");
    Choose("Recover");
    CloseMessage("UMOCommon:TransferErrorCode");
    Back();
    Settle();
    EXPECT_NE(Find<TransferDialog>(), nullptr);
    EXPECT_EQ(Web().Count(), 0);
}

}  // namespace
