/*
 * Opens the select scene's panels by tapping named nodes, then compares labels, sent requests and
 * the state shared through SelectManager and UMO. Replies are queued before the tap that asks for
 * them. GoToSelect(true) leads to the server's data, GoToSelect(false) to stored values. The chart
 * test at the end runs on a blank scene, with points passed in directly.
 */
#include "panels/member/member_panel.h"

#include <gmock/gmock.h>

#include "panels/exchange/exchange_dialog.h"
#include "panels/rank/rank_panel.h"
#include "platform/settings.h"
#include "platform/state/user.h"
#include "scenes/select/select_manager.h"
#include "support/dialog_rig.h"

using testing::ElementsAre;

namespace {

using MemberPanelTest = DialogRig;

TEST_F(MemberPanelTest, ShowsTheServicesRecordAndBorrowsTheStage) {
    // Points are comma-separated hex, read as signed 32-bit values: 64 gives 100 and FFFFFF9C
    // gives -100. The empty field, the word and the nine-digit number, too large for 32 bits, are
    // skipped without ending the list.
    Web().On("Record.php", WebReply::Ok(R"({"tracepoint": "64,,FFFFFF9C,junk,123456789,1f4,12C,320,2BC,3E8",
        "record": [{"name": "TotalRounds", "value": "77"}]})"));
    GoToSelect(true);
    const Node* home = FindNamed("Role")->Parent()->Parent();

    Choose("Member");
    EXPECT_EQ(Web().Last("Record.php")["online"] + Web().Last("Record.php")["read"], "11");
    EXPECT_THAT(SelectManager::Instance->TracePoint, ElementsAre(100, -100, 500, 300, 800, 700, 1000));
    // This is the chart's middle label, halfway between -100 and 1000; the mean of the points
    // would be about 471.
    EXPECT_TRUE(Shows("450"));
    EXPECT_EQ(FindNamed("Role")->Parent()->Parent(), Find<MemberPanel>()->LayerStageParent());
    SavePicture("MemberProfile");

    Tap(FindNamed("Tab1"));
    EXPECT_TRUE(Shows("77"));
    EXPECT_FALSE(Shows("450"));
    Tap(FindNamed("Tab0"));
    Tap(FindNamed("ProfileName"));
    EXPECT_TRUE(Input("Password"));

    Leave();
    EXPECT_EQ(FindNamed("Role")->Parent()->Parent(), home);
    // A reply without data must clear the earlier record, and the trace falls back to one entry,
    // the current points.
    Web().On("Record.php", WebReply::Ok());
    Choose("ChangeRole");
    EXPECT_TRUE(Find<RoleTable>());
    EXPECT_THAT(SelectManager::Instance->TracePoint, ElementsAre(UMO::g_iPoint));
    EXPECT_TRUE(SelectManager::Instance->RecordData.isEmpty());
}

TEST_F(MemberPanelTest, OfflineReadsTheLastHundredStoredPoints) {
    GoToSelect(false);
    // Of these 101 entries the oldest, 1, drops out, which leaves 99 twos and -100.
    UMO::SetString("SingleTracePoint", "00000001," + QString("00000002,").repeated(99) + "FFFFFF9C,");
    Choose("Record");
    EXPECT_EQ(SelectManager::Instance->TracePoint, QList<int>(99, 2) << -100);
    EXPECT_TRUE(Find<RecordTable>());
    SavePicture("MemberRecords");
}

TEST_F(MemberPanelTest, APanelThatCannotBeLoadedFreesTheScene) {
    GoToSelect(false);
    AllowWarning("MemberPanel");
    ProvideTemplate("MemberPanel", "NoSuchView {}");
    Choose("Member");
    EXPECT_FALSE(Find<MemberPanel>() || Scene()->IsSceneBusy());
}

TEST_F(MemberPanelTest, TheRankingOpensAgainAfterItWasClosed) {
    Web().On("Rank.php", WebReply::Ok(R"({"record": [{"me": 1, "no": "3", "name": "Alice", "value": "9"}]})"));
    GoToSelect(true);
    for (int visit = 1; visit <= 2; ++visit) {
        Tap(FindNamed("Rank"));
        Step(0.5);
        ASSERT_TRUE(Find<RankPanel>());
        EXPECT_FALSE(Scene()->IsSceneBusy());
        EXPECT_EQ(Web().Count("Rank.php"), visit);
        Leave();
    }
    EXPECT_EQ(Web().Last("Rank.php")["online"] + Web().Last("Rank.php")["type"], "11");
}

TEST_F(MemberPanelTest, TheExchangeTakesTheBalancesAndNeedsAnOffer) {
    // Here "selection" is an object and not a list, so the dialog stays shut, yet the 500 points
    // beside it are taken over.
    Web().Once("Exchange.php", WebReply::Ok(R"({"self": {"point": 500}, "selection": {"coin": {}}})"));
    Web().Once("Exchange.php", WebReply::Ok(R"({"self": {"coin": 30}, "selection": [{"coin": 10, "point": 70}]})"));
    GoToSelect(true);
    Choose("Exchange");
    CloseMessage("UMOCommon:ErrorUnknown");
    EXPECT_TRUE(Shows("500"));

    Choose("Exchange");
    EXPECT_FALSE(Scene()->IsSceneBusy());
    ASSERT_TRUE(Find<ExchangeDialog>());
    EXPECT_EQ(UMO::GetInt("Coin"), 30);
    EXPECT_EQ(Web().Last("Exchange.php")["act"], "0");

    UMO::g_iPoint = 570;
    emit Find<ExchangeDialog>() -> OnExchanged();
    Step(0.3);
    EXPECT_TRUE(Shows("570"));
}

using PointChartTest = Rig;

TEST_F(PointChartTest, ScalesTheLineBetweenItsLabels) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Labels are the highest, middle and lowest value, and heights run from 0 to 1 between the
    // outer two: 15 between 10 and 30 lies at 0.25. Equal values have no range, so the scale runs
    // from 0 to twice the value and the line lies at 0.5. The middle of -5 and 0 is -2, rounded
    // towards zero. The int limits need wider arithmetic, since twice 2147483647 is 4294967294.
    const struct {
        QList<int> points;
        QString labels;
        QList<QPointF> line;
        QList<QPointF> grid;
    } cases[] = {
        {{}, "  ", {}, {}},
        {{500}, "1000 500 0", {}, {}},
        {{0, 0}, "0 0 0", {{0, 0.5}, {1, 0.5}}, {}},
        {{-5, 0}, "0 -2 -5", {{0, 0}, {1, 1}}, {}},
        {{30, 10, 15}, "30 20 10", {{0, 1}, {0.5, 0}, {1, 0.25}}, {{0.5, 0}, {0.5, 1}, {0, 0.5}, {1, 0.5}}},
        {{kMost, kMost}, "4294967294 2147483647 0", {{0, 0.5}, {1, 0.5}}, {}},
        {{kMost, -kMost - 1}, "2147483647 0 -2147483648", {{0, 1}, {1, 0}}, {}},
    };
    OpenBlankScene();
    for (const auto& [points, labels, line, grid] : cases) {
        SCOPED_TRACE(labels.toStdString());
        auto* chart = Make("PointChartView { width: 600; height: 300 }")->GetComponent<PointChart>();
        chart->InitChart(points);
        const auto text = [chart](const char* name) { return Field<Label*>(chart, name)->Text(); };
        EXPECT_EQ(text("m_Max") + " " + text("m_Avg") + " " + text("m_Min"), labels);
        EXPECT_EQ(Field<LineRenderer*>(chart, "m_Chart")->Points(), line);
        EXPECT_EQ(Field<LineRenderer*>(chart, "m_Grid")->Points(), grid);
        EXPECT_EQ(Field<LineRenderer*>(chart, "m_Border")->Points().size(), 8);
    }
}

}  // namespace
