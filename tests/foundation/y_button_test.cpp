/*
 * Drives a button with simulated touches and checks which signals it sends and which picture it
 * shows. Each test builds its button through MakeButton, adding fields for the behaviour it needs,
 * and Listen gathers the signals by name in m_Heard, in the order they arrive. Time moves only
 * through Step and Frames in the test bodies, so block times and press effects are checked at
 * chosen moments. A block begins only when a handler has run, which is why several tests tap both
 * with and without a listener.
 */
#include "foundation/widgets/y_button.h"

#include "support/rig.h"

using testing::ElementsAre;

namespace {

class YButtonTest : public Rig {
protected:
    /// A round button in the middle of the screen. `fields` may name the pictures `second` and `third`.
    YButton* MakeButton(const QString& fields = {}) {
        // The fields are pasted into the YButton block, so they must be valid there; the ids they
        // may use belong to the pictures below it.
        const Node* view = Make(R"(Node { pin: Node.Center
            YButton { m_NormalImage: normal; )" +
                                fields + R"( }
            Picture { id: normal; sprite: "ui/button_round"; Picture { objectName: "icon"; sprite: "icon/gear" } }
            Picture { id: second; sprite: "ui/button_round_red" }
            Picture { id: third; sprite: "ui/button_round_jade" } })");
        Frames(1);
        return view->GetComponent<YButton>();
    }

    template <class Signal>
    void Listen(YButton* button, Signal signal, const QString& name) {
        // The name is captured by value because the handler outlives this call. Taking no
        // arguments lets it serve signals that carry some.
        QObject::connect(button, signal, [this, name] { m_Heard += name; });
    }

    // The centre of the 1334 x 750 screen, where the button is pinned.
    static constexpr QPointF kMiddle{667, 375};
    QStringList m_Heard;
};

}  // namespace

TEST_F(YButtonTest, AHandlerThatRanBlocksFurtherTapsForTheBlockTime) {
    YButton* button = MakeButton();
    Tap(button);  // Nobody listens yet, so this starts no block.
    Listen(button, &YButton::OnClick, "click");
    Tap(button);
    Step(0.5);
    Tap(button);
    EXPECT_EQ(m_Heard.size(), 1);

    button->View()->SetActive(false);  // The block runs out all the same.
    // Together with the half second above, 1.1 seconds have passed since the click that started
    // the block.
    Step(0.6);
    button->View()->SetActive(true);
    button->SetBlockTime(0);
    Tap(button);
    Tap(button);
    EXPECT_EQ(m_Heard.size(), 3);
}

TEST_F(YButtonTest, ADownHandlerSwallowsTheRestOfItsTap) {
    YButton* button = MakeButton("m_BlockTime: 0");
    Listen(button, &YButton::OnDown, "down");
    Listen(button, &YButton::OnUp, "up");
    Listen(button, &YButton::OnClick, "click");
    Tap(button);
    button->SetBlockTime(1);
    // The down handler itself now starts the one-second block, so the up and click of this same
    // tap are not heard.
    Tap(button);
    EXPECT_THAT(m_Heard, ElementsAre("down", "up", "click", "down"));
}

TEST_F(YButtonTest, ASwitchFlipsFreelyUntilAHandlerBlocksIt) {
    YButton* button = MakeButton("m_Switchable: true; m_OffNormalImage: second");
    EXPECT_TRUE(button->GetNormalImage(true)->IsActive());
    Tap(button);
    // GetNormalImage(false) is the picture shown while the switch is checked, as the
    // SetChecked(true) test below also relies on.
    EXPECT_TRUE(button->GetNormalImage(false)->IsActive());
    EXPECT_FALSE(button->GetNormalImage(true)->IsActive());

    QObject::connect(button, &YButton::OnSwitch, [&](bool isOn) { m_Heard += isOn ? "on" : "off"; });
    Tap(button);
    // The tap before this one unchecked the switch and ran the handler, so the block stops this
    // one from adding "on".
    Tap(button);
    EXPECT_THAT(m_Heard, ElementsAre("off"));
    EXPECT_FALSE(button->IsChecked());
}

TEST_F(YButtonTest, EachStateShowsItsOwnImage) {
    YButton* button = MakeButton("m_PressedImage: second; m_DisabledImage: third");
    const auto shown = [&] {
        return QList{button->GetNormalImage()->IsActive(), button->GetPressedImage()->IsActive(),
                     button->GetDisabledImage()->IsActive()};
    };
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    Press(kMiddle);
    Step(0.2);
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    // A button with its own pressed image does not shrink as well.
    EXPECT_EQ(button->View()->ScaleX(), 1);
    // Disabling in the middle of a press must win: the release that follows may not bring the
    // normal image back.
    button->SetInteractable(false);
    Release(kMiddle);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
}

TEST_F(YButtonTest, WithOneImageItShrinksWhilePressedAndGreysWhileDisabled) {
    YButton* button = MakeButton();
    Listen(button, &YButton::OnClick, "click");
    const auto* icon = static_cast<Picture*>(FindNamed("icon"));
    Press(kMiddle);
    Step(0.15);
    EXPECT_DOUBLE_EQ(button->View()->ScaleX(), 0.8);

    button->SetInteractable(false);
    Release(kMiddle);
    Step(0.15);
    EXPECT_EQ(button->View()->ScaleX(), 1);
    // The icon is a child of the normal picture, so the grey has to reach nested pictures too.
    EXPECT_TRUE(icon->IsGrayscale());
    // The press began while the button was enabled, but the release came after it was disabled, so
    // there is no click.
    EXPECT_TRUE(m_Heard.isEmpty());

    button->SetInteractable(true);
    button->DisablePressedEffect();
    Press(kMiddle);
    Step(0.15);
    EXPECT_FALSE(icon->IsGrayscale());
    EXPECT_EQ(button->View()->ScaleX(), 1);
}

TEST_F(YButtonTest, ASwitchThatWasSetWhileDisabledGetsBothItsColoursBack) {
    YButton* button = MakeButton("m_Switchable: true; m_OffNormalImage: second; m_Interactable: false");
    button->SetChecked(true);
    Frames(1);
    EXPECT_TRUE(button->GetNormalImage(false)->IsGrayscale());
    button->SetInteractable(true);
    // Called directly, so the colours are checked without waiting for another frame. Both pictures
    // must recover, including the one that is not showing.
    button->OnInteractableChanged();
    EXPECT_FALSE(button->GetNormalImage(false)->IsGrayscale());
    EXPECT_FALSE(button->GetNormalImage(true)->IsGrayscale());
}

TEST_F(YButtonTest, AShapedButtonTakesTapsOnItsOpaquePixelsOnly) {
    YButton* button = MakeButton("m_ShapedTouch: true; m_BlockTime: 0");
    Listen(button, &YButton::OnClick, "click");
    button->SetSize({200, 200});
    // At 200 x 200 the circle has a radius of 100. This point is about 127 from the middle, inside
    // the square but on a transparent corner; the next one, 70 away, is on the disc.
    TapAt(kMiddle + QPointF(90, 90));
    EXPECT_TRUE(m_Heard.isEmpty());
    TapAt(kMiddle + QPointF(70, 0));
    EXPECT_EQ(m_Heard.size(), 1);
}
