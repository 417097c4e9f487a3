/*
 * Tests how the offline player's record and items pass between the stored settings and the web
 * service when the select scene is visited. A player without a stored name is new and may be
 * offered an old record, while a known player's changed record is uploaded. Item counts and passes
 * are merged with the service's mirror of them. Each test prepares the settings and the replies
 * first, then visits, and compares what was stored, shown and requested.
 */
#include "foundation/util/time.h"
#include "panels/widgets/user_icon.h"
#include "platform/settings.h"
#include "platform/state/user.h"
#include "scenes/select/select_content.h"
#include "shell/items/items.h"
#include "shell/records/record_cell.h"
#include "support/game_rig.h"

namespace {

constexpr auto kQuestion = "UMOCommon:RecoverSingleRecord";

class SingleRecordTest : public GameRig {
protected:
    SingleRecordTest() {
        Web();
        Boot();
    }

    // Waits until the scene is free again. Tests that expect a question or a message call
    // GoToSelect themselves, deal with it, and only then wait.
    void Visit() {
        GoToSelect(false);
        Frames(5);
        AwaitFree();
    }

    static void BeKnownPlayer() { UMO::SetString("SingleName", "Solo"); }
};

TEST_F(SingleRecordTest, ARecoveredRecordIsStoredAndShownAvatarAndAll) {
    UMO::SetInt("SingleLoseRound", 2);
    // The win round comes as a string and must still be stored as the number 9. The reply has no
    // lose round, so the 2 set above has to survive.
    Web().On("Record.php", WebReply::Ok(R"({"recover": 1, "name": "Old", "point": 4200, "role": 6, "winround": "9"})"));
    GoToSelect(false);
    Answer(kQuestion, true);
    AwaitFree();
    Step(0.3);

    EXPECT_EQ(Web().Last("Record.php")["recover"], "1");
    EXPECT_TRUE(Shows("Old") && Shows("4200"));
    EXPECT_EQ(Find<UserIcon>()->Role(), 6);
    EXPECT_EQ(UMO::GetInt("SingleWinRound"), 9);
    EXPECT_EQ(UMO::GetInt("SingleLoseRound"), 2);

    Visit();
    EXPECT_EQ(std::tuple(UMO::g_strAccount, UMO::g_iPoint, UMO::g_iRole), std::tuple("Old", 4200, 6));
    EXPECT_EQ(Web().Count("Record.php"), 1) << "only a new player is offered a record";
}

TEST_F(SingleRecordTest, ADeclinedRecordChangesNothing) {
    Web().On("Record.php", WebReply::Ok(R"({"recover": 1, "name": "Old", "winround": 9})"));
    GoToSelect(false);
    Answer(kQuestion, false);
    AwaitFree();
    EXPECT_NE(UMO::GetString("SingleName"), "Old");
    EXPECT_EQ(UMO::GetInt("SingleWinRound"), 0);
}

TEST_F(SingleRecordTest, AChangedRecordIsUploadedUntilTheServiceHasIt) {
    BeKnownPlayer();
    // No round has been played yet, so the visit drops the flag without a request.
    UMO::SetBool("SingleRecordDirty", true);
    Visit();
    EXPECT_EQ(Web().Count("Record.php"), 0) << "an empty record is not uploaded";
    EXPECT_FALSE(UMO::GetBool("SingleRecordDirty"));

    UMO::SetInt("SingleDrawRound", 3);
    UMO::SetBool("SingleRecordDirty", true);
    AllowWarning("HTTP status 500");
    Web().Once("Record.php", WebReply::Status(500));
    // The first upload fails with status 500, which is only logged, and the second is refused with
    // a message the player has to close. Both must leave the flag set.
    Web().Once("Record.php", WebReply::Refusal(-2, "Not now"));
    Visit();
    GoToSelect(false);
    CloseMessage("Not now");
    AwaitFree();
    EXPECT_EQ(SceneName(), "SceneSelect");
    Visit();
    // The third upload got through on the visit before, so this one sends nothing and the count
    // stays at 3.
    Visit();

    ASSERT_EQ(Web().Count("Record.php"), 3);
    const WebRequest upload = Web().Last("Record.php");
    EXPECT_EQ(upload.names.first(6), (QStringList{"online", "read", "name", "point", "role", "winround"}));
    EXPECT_EQ(upload["name"], "Solo");
    EXPECT_EQ(upload["drawround"], "3");
}

TEST_F(SingleRecordTest, AnOnlineVisitAsksNothing) {
    UMO::SetInt("SingleWinRound", 1);
    // Offline, a played round with this flag set would be uploaded, so zero requests shows that
    // the online visit skips it.
    UMO::SetBool("SingleRecordDirty", true);
    GoToSelect(true);
    Step(0.5);
    EXPECT_EQ(Web().Count(), 0);
}

TEST_F(SingleRecordTest, TheItemMirrorOnlyTakesAwayUnlessItGrantsOrTheDeviceIsNewToIt) {
    enum class Device { Known, New, Transferred };
    using enum Device;
    struct Stock {
        int remain;
        int hours;
    };
    // The device holds 5 uses and a pass of 5 hours.
    const struct {
        Device device;
        Stock mirror, grant, merged;
    } cases[]{
        {Known, {7, 7}, {0, 0}, {5, 5}},       {Known, {2, 2}, {0, 0}, {2, 2}},  {Known, {7, 2}, {3, 0}, {10, 2}},
        {Known, {7, 7}, {0, 9}, {5, 9}},       {Known, {2, 0}, {-9, 0}, {0, 0}}, {New, {7, 7}, {0, 0}, {7, 7}},
        {Transferred, {7, 7}, {0, 0}, {7, 7}},
    };
    const QString item = DefineApp::kAnnihilation;
    // The time is taken once, so stored and expected expiries agree to the millisecond. Zero hours
    // gives 0, which stands for no pass.
    const auto in = [now = YUtil::CurrentTimeMillis()](qint64 hours) { return hours ? now + hours * 3'600'000 : 0; };
    App::SetItemRemain(DefineApp::kDoublePoints, 4);

    // On a known device the smaller value wins: 5 uses against the mirror's 7 stay 5, against 2
    // they become 2. Granted uses are added to the mirror's count instead, 7 + 3 = 10, and 2 - 9
    // stops at 0. A granted expiry of 9 hours becomes the pass's own. A new or transferred device
    // takes the mirror's 7 and 7 as they are.
    for (const auto& [device, mirror, grant, merged] : cases) {
        UMO::SetString("SingleName", device == New ? "" : "Solo");
        if (device == Transferred) UMO::SetBool("Transfer", true);
        App::SetItemRemain(item, 5);
        App::SetItemExpire(item, in(5));
        const Json entry{{"remain", mirror.remain},
                         {"expire", in(mirror.hours)},
                         {"remainAdmin", grant.remain},
                         {"expireAdmin", in(grant.hours)}};
        SCOPED_TRACE(entry.dump());
        Web().Once("Item.php", WebReply::Ok(Json{{"Annihilation", entry}}));
        Visit();

        EXPECT_EQ(App::GetItemRemain(item), merged.remain);
        EXPECT_EQ(App::GetItemExpire(item), in(merged.hours));
        // Only the reply tells of a grant, so act 2 must come from a further request, sent after
        // the reply was read.
        EXPECT_EQ(Web().Last("Item.php")["act"], grant.remain || grant.hours ? "2" : "0");
        EXPECT_FALSE(UMO::GetBool("Transfer"));
    }
    EXPECT_EQ(App::GetItemRemain(DefineApp::kDoublePoints), 4) << "the mirror never named it";
}

TEST_F(SingleRecordTest, RowsShowRatesAsPercentages) {
    Visit();
    auto* cell = Make("RecordCellView { width: 600 }")->GetComponent<RecordCell>();
    const auto shown = [cell](int row) {
        // Read again on each call, so that counters set between two calls show up.
        SelectManager::Instance->ReadSingleRecordData();
        cell->UpdateCell(nullptr, row, SelectManager::Instance->RecordData.at(row));
        return Field<Label*>(cell, "m_RecName")->Binding().key + ' ' + Field<Label*>(cell, "m_RecValue")->Text();
    };
    // With no rounds played the rate must come out as zero, not as the result of a division by
    // zero.
    EXPECT_EQ(shown(1), "WinRate 0.0%");

    // Three wins and one draw make 4 rounds, hence 3 / 4 = 75.0% and 1 / 4 = 25.0%.
    UMO::SetInt("SingleWinRound", 3);
    UMO::SetInt("SingleDrawRound", 1);
    EXPECT_EQ(shown(0), "TotalRounds 4");
    EXPECT_EQ(shown(1), "WinRate 75.0%");
    EXPECT_EQ(shown(2), "DrawRate 25.0%");
    // The name comes before the space that shown() puts in, so a leading space means the name is
    // empty.
    for (int row = 3; row < 11; ++row) EXPECT_FALSE(shown(row).startsWith(' ')) << "row " << row << " has no name";

    cell->UpdateCell(nullptr, 0, {"Streak", "12"});
    EXPECT_TRUE(Shows("Streak") && Shows("12"));
}

}  // namespace
