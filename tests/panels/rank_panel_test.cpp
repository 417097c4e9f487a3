/*
 * Covers the ranking table, its tabs and the statistics dialog behind a row. OpenRanking fills the
 * panel from a ready reply, so requests counted later stem from the test's own taps. The rows
 * depend on the mode: online they are users, offline they are devices.
 */
#include "panels/rank/rank_panel.h"

#include "panels/records/user_info_dialog.h"
#include "platform/state/device.h"
#include "support/dialog_rig.h"

namespace {

// The entry with "me" is the player's own standing and does not become a row. Idle has the number
// 2 but a value of 0, and so is shown without a rank.
constexpr char kRanking[] = R"({"record": [
    {"no": "1", "uid": "7", "name": "Mei", "value": "98000", "icon": 5, "level": 18},
    {"no": "2", "uid": "1001", "name": "Alice", "value": "25000", "icon": 2, "level": 5},
    {"no": "3", "uid": "8", "name": "棋王老張", "value": "9100", "icon": 7, "level": 11},
    {"no": "4", "uid": "device", "name": "Bruno", "value": "150", "icon": 3, "level": 2},
    {"no": "2", "uid": "9", "name": "Idle", "value": "0", "icon": 4, "level": 1},
    {"no": "2", "uid": "1001", "value": "25000", "me": true}]})";

class RankTest : public DialogRig {
protected:
    static RankCell* Row(int index) { return Find<RankTable>()->Table()->CellAt(index)->GetComponent<RankCell>(); }
    static bool IsMarkedAsOwn(int index) { return Field<Picture*>(Row(index), "m_ValueBG")->Color() == "#A6D87F"; }

    // A row shows either a medal or a text, so the medal's active state tells which of the two
    // counts.
    static QString Standing(const RankCell* row) {
        const auto* medal = Field<Picture*>(row, "m_RankImage");
        return medal->IsActive() ? medal->GetSprite().Key() : Field<Label*>(row, "m_RankText")->Text();
    }

    void TapTab(int index) {
        Tap(Find<RankTypeTable>()->Table()->CellAt(index));
        Settle();
    }
};

TEST_F(RankTest, RowsShowMedalsAndMarkThePlayer) {
    OpenRanking(true, kRanking);
    SavePicture("RankPanel");
    const QStringList standings{"medal/rank_1", "medal/rank_2", "medal/rank_3", "4", "---"};
    for (int index = 0; index < standings.size(); ++index) {
        EXPECT_EQ(Standing(Row(index)), standings[index]);
        EXPECT_EQ(IsMarkedAsOwn(index), index == 1);
    }
}

TEST_F(RankTest, OfflineRowsAreDevicesWithoutLevels) {
    SignIn();
    Global::g_strDeviceID = "device";
    OpenRanking(false, kRanking);
    // Offline the device ID decides which row is the player's own, so the mark moves from Alice to
    // Bruno.
    EXPECT_TRUE(IsMarkedAsOwn(3) && !IsMarkedAsOwn(1));
    EXPECT_EQ(Field<UserIcon*>(Row(0), "m_Icon")->UserID(), 0);
    EXPECT_FALSE(Field<UserLevel*>(Row(0), "m_Level")->View()->IsActive());
    TapTab(1);
    EXPECT_EQ(Web().Last("Rank.php")["online"], "0");
}

TEST_F(RankTest, ATabIsSelectedOnlyOnceItsRowsHaveArrived) {
    OpenRanking(true, kRanking);
    // This tab is already selected, so the tap sends nothing.
    TapTab(0);
    EXPECT_EQ(Web().Count("Rank.php"), 0);
    // No reply is queued, so loading fails. Types count from 1, so CurrentType 1 is still tab 0,
    // while tab 2 asks for type "3".
    TapTab(2);
    CloseMessage("UMOCommon:ErrorUnknown");
    EXPECT_EQ(Find<RankTypeTable>()->CurrentType, 1);

    Web().Once("Rank.php", WebReply::Ok(R"({"record": [{"me": true, "no": "0", "value": "0.5"}]})"));
    TapTab(2);
    EXPECT_EQ(Web().Last("DarkChess/Rank.php")["type"], "3");
    // The player's entry alone does not count as data. Its value of 0.5 is shown as a percentage
    // and its number 0 as no rank.
    EXPECT_TRUE(Shows("50.0%") && Shows("---") && Shows("UMOCommon:RankNoData") && !Shows("Mei"));
    SavePicture("RankPanelEmpty");

    // The cells are used again, and must not keep the player's colour.
    Web().Once("Rank.php", WebReply::Ok(R"({"record": [{"me": true}, {}, {}, {}, {}, {}]})"));
    TapTab(1);
    // Neither these rows nor the player's entry has a uid, and two missing ones must not pass for
    // a match.
    for (int index = 0; index < 5; ++index) EXPECT_FALSE(IsMarkedAsOwn(index));
}

TEST_F(RankTest, ARowOpensThatPlayersStatistics) {
    OpenRanking(true, kRanking);
    Tap("Mei");
    // Without a queued reply the tap ends in a message, and the row must still open the dialog
    // afterwards.
    CloseMessage("UMOCommon:ErrorUnknown");
    Settle();

    Web().Once("Record.php", WebReply::Ok(R"({"uid": 7, "name": "Mei", "level": 18, "record": [
        {"name": "TotalRounds", "value": "412"}, {"name": "WinRate", "value": "0.625"},
        {"name": "DrawRate", "value": "0.05"}, {"name": "TotalTime", "value": "93784"}]})"));
    Tap(Field<UserIcon*>(Row(0), "m_Icon"));
    Settle();
    EXPECT_EQ(Web().Last("Record.php").values.first(3), QStringList({"1", "1", "7"}));
    ASSERT_NE(Find<UserInfoDialog>(), nullptr);
    // The reply has no icon, so role 1 is shown and not the 5 from the ranking row.
    EXPECT_EQ(Field<UserIcon*>(Find<UserInfoDialog>(), "m_Icon")->Role(), 1);
    EXPECT_TRUE(Shows("412") && Shows("62.5%"));
    SavePicture("UserInfoDialog");
    Choose("OK");
    EXPECT_EQ(Find<UserInfoDialog>(), nullptr);
}

}  // namespace
