/*
 * Checks the two dialogs that ask for a line of text or for digits. Open() takes either opener and
 * returns the pending task, input is then typed or tapped, and Await() yields the answer. Each
 * test thus follows one question from opening to confirmation or cancellation.
 */
#include <QKeyEvent>

#include "engine/view/screen.h"
#include "platform/openers/input.h"
#include "support/game_rig.h"

namespace {

class InputDialogsTest : public GameRig {
protected:
    InputDialogsTest() { Boot(); }

    Task<InputAnswer> Open(decltype(UMO::ShowInput) opener, const QString& memo = "") {
        Task<InputAnswer> asking = opener(nullptr, "Password", memo);
        Step(0.3);
        return asking;
    }

    void TapKeys(const QStringList& keys) {
        for (const QString& key : keys) Tap(FindNamed("Key" + key));
    }
};

TEST_F(InputDialogsTest, TheTextDialogTakesTypingAtOnceAndEnterConfirms) {
    const auto asking = Open(UMO::ShowInput, "Everybody in the lobby can read it.");
    // Typed without tapping the field first. The markup has to come back as plain characters.
    Type("<b>tea</b> 4 two");
    SavePicture("InputDialog");
    Key(Qt::Key_Return);

    const InputAnswer answer = Await(asking);
    EXPECT_FALSE(answer.isCanceled);
    EXPECT_EQ(answer.text, "<b>tea</b> 4 two");
}

TEST_F(InputDialogsTest, CancelAndTheBackKeyGiveNoAnswer) {
    for (auto* opener : {UMO::ShowInput, UMO::ShowInputDigits}) {
        for (const bool isByKey : {false, true}) {
            const auto asking = Open(opener);
            Type("12");
            isByKey ? Back() : Tap(FindNamed("Cancel"));

            const InputAnswer answer = Await(asking);
            EXPECT_TRUE(answer.isCanceled);
            // A null text, not merely an empty one, marks the cancelled answer.
            EXPECT_TRUE(answer.text.isNull());
        }
    }
}

TEST_F(InputDialogsTest, KeypadAndKeyboardEditTheSameDigits) {
    const auto asking = Open(UMO::ShowInputDigits);
    // Back does nothing on an empty input, and Clear removes the 7. The second 9 is taken off
    // again by the last Back.
    TapKeys({"Back", "7", "Clear", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "9", "Back"});
    EXPECT_TRUE(Shows("0123456789"));
    SavePicture("InputDigitsDialog");

    // C clears and A is ignored; 4, 2 and 8 are entered and Backspace removes the 8, leaving 42.
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_4, Qt::Key_A, Qt::Key_2, Qt::Key_8, Qt::Key_Backspace}) Key(key);
    EXPECT_TRUE(Shows("42"));

    // The limit is 20 digits: after "42" there is room for 18 zeros, so the nineteenth is dropped.
    for (int extra = 0; extra < 19; ++extra) Key(Qt::Key_0);
    Tap(FindNamed("OK"));
    EXPECT_EQ(Await(asking).text, "42" + QString(18, '0'));
}

TEST_F(InputDialogsTest, OfTheKeysOfOneFrameOnlyTheLowestDigitActs) {
    const auto asking = Open(UMO::ShowInputDigits);
    // The events are sent with no step between them, so they fall into one frame. The 3 beats the
    // 5, and Backspace and Enter have no effect, which leaves the dialog open.
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_3, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&Screen::Instance(), &press);
    }
    Step(0.5);
    ASSERT_TRUE(asking.IsPending());

    Key(Qt::Key_Enter);
    EXPECT_EQ(Await(asking).text, "3");
}

}  // namespace
