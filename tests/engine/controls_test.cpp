/*
 * Drives input fields, dropdowns and scroll areas the way a player does and checks what they
 * report. Each test builds its controls from QML text, sends taps, keys, drags or wheel turns
 * through the rig, and then compares state or the signals gathered in a list, which also fixes
 * their order. Typed text goes to whatever has the focus, so a field must be tapped before
 * anything is typed into it.
 */
#include <QTest>

#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "engine/controls/scroll_view.h"
#include "engine/view/screen.h"
#include "support/rig.h"

using testing::ElementsAre;

class ControlsTest : public Rig {
protected:
    // The tap gives the new field the focus, so that the typing that follows reaches it.
    InputField* MakeField(const QString& qml) {
        auto* field = qobject_cast<InputField*>(Make(qml));
        Tap(field);
        return field;
    }
};

TEST_F(ControlsTest, AFieldKeepsToItsLimitsWhereverTheCursorIs) {
    InputField* digits = MakeField("TextField { pin: Node.Top; contentType: InputField.Digits; characterLimit: 4 }");
    QStringList changes;
    QObject::connect(digits, &InputField::ValueChanged, [&](const QString& text) { changes += text; });
    Type("1a234");
    Key(Qt::Key_Home);
    // The field is full, so a digit typed at the start is refused too and no change is reported.
    Type("9");
    // Filtering comes before cutting: "7x77777" becomes "777777" and then "7777". Cut first, it
    // would leave "777".
    digits->SetText("7x77777");
    EXPECT_THAT(changes, ElementsAre("1", "12", "123", "1234", "7777"));

    InputField* box = MakeField("TextBox { pin: Node.Center; characterLimit: 10 }");
    Type("<b>a</b>");
    Key(Qt::Key_Return);
    EXPECT_EQ(box->Text(), "<b>a</b>\n");
    QInputMethodEvent composed;
    // Nine of the ten places are taken, the line break included. The first character fills the
    // last one and the emoji is dropped.
    composed.setCommitString("象😀");
    QCoreApplication::sendEvent(Screen::Instance().activeFocusItem(), &composed);
    EXPECT_EQ(box->Text(), "<b>a</b>\n象");
    // The limit counts UTF-16 units, of which the emoji takes two: 9 + 2 is over 10. It goes as a
    // whole, since half a surrogate pair is no character.
    box->SetText("123456789😀");
    EXPECT_EQ(box->Text(), "123456789");
}

TEST_F(ControlsTest, AnEditEndsOnEnterOrBeforeATapElsewhereActs) {
    const Node* button = Make("Node { pin: Node.Bottom; width: 100; height: 100; catchesPointer: true }");
    InputField* field = MakeField("TextField { pin: Node.Center }");
    QStringList events;
    QObject::connect(field, &InputField::EndEdit, [&](const QString& text) { events += text; });
    QObject::connect(button, &Node::PointerClick, [&] { events += "tap"; });
    Type("one");
    Tap(button);
    // The tap on the button has ended the edit, so these letters reach no field. The next edit
    // goes on behind "one".
    Type("lost");
    Tap(field);
    Type("two");
    Key(Qt::Key_Return);
    EXPECT_THAT(events, ElementsAre("one", "tap", "onetwo"));
}

TEST_F(ControlsTest, ADropdownReportsChoicesAndKeepsTheBackKeyToItself) {
    Resize({2001, 1125});
    auto* dropdown =
        qobject_cast<Dropdown*>(Make(R"(DropdownBox { pin: Node.BottomRight; options: ["a", "b", "c"] })"));
    QStringList events;
    QObject::connect(dropdown, &Dropdown::ValueChanged, [&](int index) { events += QString("changed %1").arg(index); });
    QObject::connect(dropdown, &Dropdown::Picked, [&](int index) { events += QString("picked %1").arg(index); });
    // The second round picks the value that is already set: Picked is sent again but ValueChanged
    // is not, which makes three events.
    for (int time = 0; time < 2; ++time) {
        Tap(dropdown);
        Tap("c");
    }
    EXPECT_THAT(events, ElementsAre("changed 2", "picked 2", "picked 2"));

    Tap(dropdown);
    QTest::keyClick(&Screen::Instance(), Qt::Key_Escape);
    EXPECT_FALSE(dropdown->IsOpen());
    // The open list uses up the key, so one press doesn't also act on what lies behind the list.
    EXPECT_FALSE(Screen::Instance().WentDown(Qt::Key_Escape));

    Tap(dropdown);
    TapAt({10, 10});
    EXPECT_FALSE(dropdown->IsOpen());
    Tap(dropdown);
    // The list is open at this moment and has to vanish along with its dropdown.
    Destroy(dropdown);
    Frames(1);
    EXPECT_FALSE(Shows("a"));
}

TEST_F(ControlsTest, AScrollAreaFollowsDragWheelAndThumbAndADragIsNoTap) {
    auto* area = qobject_cast<ScrollView*>(Make(R"(ScrollArea { pin: Node.Center; width: 300; height: 300
        Node { objectName: "Tall"; width: 200; height: 3000; catchesPointer: true } })"));
    int taps = 0;
    QObject::connect(FindNamed("Tall"), &Node::PointerClick, [&] { ++taps; });
    // Here y counts upwards: the pointer moves up by 200, and the content follows by as much plus
    // a first bit of glide.
    Drag({600, 300}, {600, 500});
    EXPECT_NEAR(area->Offset(), 200, 25) << "It has glided for one frame";
    Step(1);
    const qreal afterFling = area->Offset();
    EXPECT_GT(afterFling, 300);
    EXPECT_EQ(taps, 0);
    // A plain tap does count, so the zero above comes from the drag and not from a node that gets
    // no clicks.
    TapAt({600, 300});
    EXPECT_EQ(taps, 1);

    // One notch away from the user scrolls back towards the top, which lowers the offset.
    QWheelEvent wheel({600, 400}, {600, 400}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Screen::Instance(), &wheel);
    Step(0.5);
    EXPECT_LT(area->Offset(), afterFling);

    // Pulling the thumb down by the area's full height stops at the end: 3000 of content less 300
    // in view is 2700.
    Drag({810, 400}, {810, 100});
    EXPECT_EQ(area->Offset(), 2700);
}

TEST_F(ControlsTest, ALongListOpensAtItsValueWithinTheScreen) {
    Make(R"(Panel { pin: Node.Center; width: 1200; height: 680
        TextField { pos: "-320,240"; placeholderKey: "UMOCommon:None" }
        TextField { objectName: "Secret"; pos: "-320,160"; contentType: InputField.Password }
        TextBox { objectName: "Box"; pos: "-320,20" }
        DropdownBox { pos: "-320,-130"; optionKeys: ["UMOCommon:Close"] }
        DropdownBox { objectName: "Long"; pos: "300,120"; options: [...Array(30).keys()].map(n => "Option " + n) } })");
    // These two are filled for the picture; no check reads them.
    qobject_cast<InputField*>(FindNamed("Secret"))->SetText("secret");
    qobject_cast<InputField*>(FindNamed("Box"))->SetText(QString("暗棋 is a game for two. ").repeated(8));
    auto* dropdown = qobject_cast<Dropdown*>(FindNamed("Long"));
    // Values count from 0, so 25 is "Option 25". Its neighbour can be tapped without scrolling
    // because the list opens around the value and not at its top.
    dropdown->SetValue(25);
    Tap(dropdown);
    SavePicture("Controls");
    Tap("Option 26");
    EXPECT_EQ(dropdown->Value(), 26);
}
