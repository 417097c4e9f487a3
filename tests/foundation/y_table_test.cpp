/*
 * Drives a recycled list through a table of numbers, and a spinner through its two ways of
 * closing. MakeTable gives each row its own index as its number, so that a label on the screen
 * tells which row it belongs to. The table tests then scroll, refresh and empty the list, and
 * check that cells are reused or dropped with none left over.
 */
#include "foundation/widgets/y_table.h"

#include "foundation/widgets/spinner.h"
#include "support/number_table.h"
#include "support/rig.h"

using testing::ElementsAre;

class YTableTest : public Rig {
protected:
    NumberTable* MakeTable(const QString& layout, const QString& cellSize, int rows) {
        auto* table = Make(QString(R"(RecycledList { pin: Node.Center; width: 400; height: 300; spacing: 0; %1
            NumberTable { goCell: BodyLabel { %2; NumberCell {} } } })")
                               .arg(layout, cellSize))
                          ->GetComponent<NumberTable>();
        QList<int> numbers(rows);
        std::iota(numbers.begin(), numbers.end(), 0);
        table->Refill(numbers);
        return table;
    }
};

TEST_F(YTableTest, TenThousandRowsKeepAScreenfulOfCells) {
    NumberTable* table = MakeTable("", "height: 60", 10'000);
    for (int offset = 0; offset < 600'000; offset += 997) table->Table()->ScrollTo(offset);
    table->Table()->ScrollTo(1e9);
    // A height of 300 holds five rows of 60, and a sixth when the offset cuts a row at both edges.
    EXPECT_LE(table->View()->GetAllInChildren<NumberCell>().size(), 6);
    ASSERT_TRUE(Shows("9999"));
    EXPECT_EQ(FindLabel("9999")->ScreenRect(), QRectF(467, 225, 384, 60));

    table->DataSource[9998] = -1;
    table->Table()->RefreshCells();
    EXPECT_TRUE(Shows("-1"));

    table->Refresh({7, 8});
    EXPECT_TRUE(Shows("7") && Shows("8"));
    EXPECT_EQ(Component::FindAll<NumberCell>().size(), 2);
    table->Refill({});
    EXPECT_EQ(Find<NumberCell>(), nullptr);
}

TEST_F(YTableTest, AHorizontalGridFillsColumnByColumn) {
    NumberTable* table = MakeTable("horizontal: true; lanes: 2; gutter: 0", "width: 100; height: 80", 21);
    table->Table()->ScrollTo(150);
    EXPECT_FALSE(Shows("1"));
    // Two lanes put 4 and 5 in the third column. It starts at 200, so at offset 150 it stands 50
    // to the right of the list's left edge at 467.
    EXPECT_EQ(FindLabel("5")->ScreenRect(), QRectF(517, 260, 100, 80));
    // 21 cells in two lanes make 11 columns, 1100 wide, less the 400 in view.
    EXPECT_EQ(table->Table()->MaxOffset(), 700);
}

TEST_F(YTableTest, ASpinnerReportsAChoiceOrATapOutsideAndCloses) {
    Node* canvas = OpenBlankScene();
    QStringList answers;
    const auto open = [&] {
        Spawn<Spinner>("SpinnerList", canvas)
            ->Init({{{"text", "one"}}, {{"text", "two"}}}, [&](int index, const QVariantMap* item) {
                answers += QString::number(index) + (item ? item->value("text").toString() : "");
            });
        Frames(2);
    };
    open();
    SavePicture("SpinnerList");
    Tap("two");
    open();
    // A tap outside is answered with index -1 and a null item.
    TapAt({10, 10});
    EXPECT_THAT(answers, ElementsAre("1two", "-1"));
    EXPECT_EQ(Find<Spinner>(), nullptr);
}
