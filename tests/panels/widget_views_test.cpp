/*
 * Creates small widgets in a booted game and checks what they display for given values. Place
 * builds a widget's view and returns its component, the tests feed it values, and the results are
 * read from private fields or from the texts on screen. The last test spreads its widgets over
 * separate positions, so that the picture saved at the end shows them side by side.
 */
#include "panels/widgets/open_round.h"
#include "panels/widgets/server_button.h"
#include "panels/widgets/table_icon.h"
#include "panels/widgets/user_point.h"
#include "panels/widgets/wait_option.h"
#include "panels/widgets/wait_player.h"
#include "support/game_rig.h"

namespace {

class WidgetViewsTest : public GameRig {
protected:
    WidgetViewsTest() { Boot(); }

    // The view's type name is the class name plus View, so Place<UserLevel>() makes "UserLevelView
    // { pos: '0,0' }". T needs its own Q_OBJECT macro, because otherwise staticMetaObject would be
    // that of its base class and the wrong view would be asked for.
    template <class T>
    T* Place(const QString& position = "0,0") {
        return Make(Format(u"{0}View { pos: '{1}' }", {T::staticMetaObject.className(), position}))
            ->template GetComponent<T>();
    }

    static QString Art(const QObject* widget, const char* field) {
        return Field<Picture*>(widget, field)->GetSprite().Key();
    }
};

TEST_F(WidgetViewsTest, ALevelWithoutABadgeShowsTheNearest) {
    auto* badge = Place<UserLevel>();
    // Level 5 has its own badge in both sizes. Level 30 falls back to the small badge 21, and
    // level 0 is raised to badge 1.
    const std::tuple<int, bool, QString> cases[] = {{1, false, "level/large_1"},
                                                    {5, false, "level/large_5"},
                                                    {5, true, "level/small_5"},
                                                    {30, true, "level/small_21"},
                                                    {0, false, "level/large_1"}};
    for (const auto& [level, isSmall, art] : cases) {
        badge->SetLevel(level, isSmall);
        EXPECT_EQ(Art(badge, "m_Level"), art);
    }
}

TEST_F(WidgetViewsTest, TheCounterCountsFromWhatItShowsAndEndsOnTheLatestTotal) {
    auto* counter = Place<UserPoint>();
    const Label* text = Field<Label*>(counter, "m_Point");
    counter->SetPoint(200, 0);
    // With a duration of 0 the text jumps to 200, with 1 it counts from there to 500, so after 0.3
    // s it must lie strictly between the two.
    counter->SetPoint(500, 1);
    Step(0.3);
    EXPECT_THAT(text->Text().toInt(), testing::AllOf(testing::Gt(200), testing::Lt(500)));
    // The count to 500 is still running here. The following second lasts beyond its end, so a
    // count that was not stopped would have overwritten 12345.
    counter->SetPoint(12345, 0);
    Step(1);
    EXPECT_EQ(text->Text(), "12345");
}

TEST_F(WidgetViewsTest, ShowWhatTheyAreGiven) {
    const PlayerData alice{.strName = "Alice", .iUserID = 7, .iPoint = 1234567, .iRole = 3, .iLevel = 12};
    Place<WaitPlayer>("-480,190")->UpdatePlayer(&alice, true);
    EXPECT_TRUE(Shows("1,234,567"));
    auto* leftSeat = Place<WaitPlayer>("-180,190");
    leftSeat->UpdatePlayer(&alice, true);
    // The seat is filled first, so that the null player has something to clear.
    leftSeat->UpdatePlayer(nullptr, false);
    EXPECT_FALSE(Field<Node*>(leftSeat, "m_Panel")->IsActive());

    Place<WaitOption>("140,300")->SetText("Stake 100");
    Place<WaitOption>("140,230")->SetSwitch(true, "Spectators");
    Place<WaitOption>("140,160")->SetSwitch(false, "Super chariot");
    EXPECT_EQ(FindLabel("Spectators")->Color(), QColor("#7FF5FF"));
    Place<OpenRound>("140,80")->SetRound(3);

    auto* table = Place<TableIcon>("440,220");
    table->SetTableID(128);
    // Index 2 gives style_3, as the pictures are numbered from one. The later -1 and 5 are out of
    // range and must leave it in place.
    for (const int index : {2, -1, 5}) table->SetTableIcon(index);
    EXPECT_EQ(Art(table, "m_TableIcon"), "table/style_3");

    for (const auto& [id, kind] : {std::pair{9, 1}, {4102, 2}, {4103, 3}}) {
        // Kinds 1, 2 and 3 land at x = -280, 0 and 280.
        auto* server = Place<ServerButton>(Format(u"{0},-180", {kind * 280 - 560}));
        server->InitServerButton(id, kind == 3);
        EXPECT_EQ(server->Button()->GetPressedImage()->GetSprite().Key(), Format(u"server/hall_{0}_pressed", {kind}));
        // The text is searched for on the whole screen, so the full server has to come last.
        // Placed earlier, it would make the check fail for the buttons after it.
        EXPECT_EQ(Shows("UMOCommon:ServerFull"), kind == 3);
    }
    Frames(2);
    SavePicture("SmallWidgets");
}

}  // namespace
