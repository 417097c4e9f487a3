/*
 * Shows the pieces of the interface kit together and checks that texts fit, dialogs leave room for
 * their buttons and disabled buttons look disabled. The scenes are written in QML, drawn for a few
 * frames and saved as pictures. Layout is checked through the nodes' rectangles, but the look of a
 * button is measured from the pixels on the screen by FaceLook.
 */
#include "foundation/popup/alert_dialog.h"
#include "foundation/widgets/block_touch_panel.h"
#include "foundation/widgets/y_button.h"
#include "support/rig.h"

using KitTest = Rig;

TEST_F(KitTest, EveryPieceDrawsWithItsTextInside) {
    // Uses the pieces in several tones, with and without icons and both on and off, so that one
    // picture shows the variants side by side. The texts are given by key, which lets the loop
    // below change their language without building the scene again.
    Make(R"(SceneBackground { dim: 0.35
        TitleBar { titleKey: "UMOCommon:Back" }
        Panel { pos: "-220,-40"; width: 840; height: 620
            Flow { anchors.fill: parent; anchors.margins: Theme.padding; spacing: Theme.gap
                TextButton { textKey: "UMOCommon:OK" }
                TextButton { textKey: "UMOCommon:Close"; tone: "gold"; icon: "icon/coin" }
                TextButton { textKey: "UMOCommon:Cancel"; tone: "jade"; icon: "icon/play" }
                TextButton { textKey: "UMOCommon:Back"; tone: "wood"; width: 160; height: 56 }
                TextButton { textKey: "UMOCommon:OK"; icon: "icon/lock"; interactable: false }
                IconButton { icon: "icon/gear" }
                IconButton { icon: "icon/close"; tone: "red" }
                IconButton { icon: "icon/chat"; tone: "jade"; interactable: false }
                OnOffSwitch { textKey: "UMOCommon:OK"; checked: true }
                OnOffSwitch {}
                CheckSwitch { textKey: "UMOCommon:Close"; checked: true }
                RadioSwitch { textKey: "UMOCommon:None" }
                TabSwitch { textKey: "UMOCommon:Back"; checked: true }
                TabSwitch { textKey: "UMOCommon:Cancel" }
                FillBar { width: 300; amount: 0.6 }
                Well { width: 420; height: 170
                    ListRow { pos: "0,38"; width: 396; BodyLabel { pin: Node.Center; text: "Body" } }
                    ListRow { pos: "0,-38"; width: 396; selected: true; TitleLabel { pin: Node.Center; text: "Title" } }
                }
                Card { width: 150; height: 170 }
                Plate { width: 150; height: 170; OutlinedLabel { pin: Node.Center; text: "Outlined" } }
            }
        }
        Ribbon { pos: "430,220"; tone: "jade"; textKey: "UMOCommon:Close" }
        PictureButton { pos: "340,60"; sprite: "menu/online"; textKey: "UMOCommon:Cancel" }
        PictureButton { pos: "530,60"; width: 100; height: 100; sprite: "menu/news"; textKey: "UMOCommon:Close" }
        CaptionedPicture { pos: "430,-140"; sprite: "server/full"; textKey: "UMOCommon:None" }
    })");
    Frames(2);
    SavePicture("Kit");
    // A text that fits in one language may be too long in another, so the labels are measured anew
    // for each locale.
    for (const QString& locale : Localization::Locales()) {
        Localization::Instance().SelectLocale(locale);
        // Gives the labels a frame to take up the new texts before they are measured.
        Frames(1);
        for (Node* node : VisibleNodes()) {
            const auto* label = qobject_cast<Label*>(node);
            // Labels without a text are passed over, as they have nothing to measure.
            if (label && !label->Text().isEmpty()) EXPECT_FALSE(label->IsOverflowing()) << label->Text().toStdString();
        }
    }
}

TEST_F(KitTest, ADialogFrameKeepsContentClearOfItsButtonsAndTellsTapsOutsideIt) {
    Make("SceneBackground {}");
    // The dialog component works on the frame's own mask and panel, which are handed to it by id.
    // The content is pinned to fill, so its size shows how much room the frame leaves it.
    Node* frame = Make(R"(DialogFrame { id: frame; titleKey: "UMOCommon:Close"; hasClose: true
        buttons: TextButton { objectName: "OK"; textKey: "UMOCommon:OK" }
        AlertDialog { m_Mask: frame.mask; m_BG: frame.panel }
        Well { objectName: "content"; pin: Node.Fill } })");
    frame->GetComponent<AlertDialog>()->Init();
    frame->GetComponent<AlertDialog>()->Show();
    // Gives the dialog time to open, so that rectangles are compared and taps land where things
    // have come to rest.
    Step(0.25);
    SavePicture("DialogFrame");
    EXPECT_FALSE(FindNamed("content")->ScreenRect().intersects(FindNamed("OK")->ScreenRect()));

    int tapsOutside = 0;
    QObject::connect(Find<BlockTouchPanel>(), &BlockTouchPanel::OnClick, [&] { ++tapsOutside; });
    // This tap must not count. The one near the window's corner, clear of the dialog, must, which
    // makes one in total.
    Tap(FindNamed("content"));
    TapAt({20, 20});
    EXPECT_EQ(tapsOutside, 1);
}

/// The mean lightness and saturation of what a button's face shows.
std::pair<double, double> FaceLook(const YButton* button) {
    const QImage shown = Rig::Grab();
    // Clear of the rounded corners, where the background shows.
    constexpr int kCorner = 16;
    // Cutting the face to the picture keeps the loops from reading pixels that don't exist. The
    // face must be more than 32 pixels wide and high, or nothing is left to average.
    const QRect face =
        button->GetNormalImage()->DrawnRect().toRect().adjusted(kCorner, kCorner, -kCorner, -kCorner) & shown.rect();
    double lightness = 0;
    double saturation = 0;
    // The last row and column are included because QRect's bottom and right name the last pixel
    // inside, not the one after it.
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            lightness += pixel.lightnessF();
            saturation += pixel.hslSaturationF();
        }
    }
    // Converted first, so that the product is worked out in floating point.
    const double pixels = double(face.width()) * face.height();
    return {lightness / pixels, saturation / pixels};
}

TEST_F(KitTest, AButtonThatCanNotBePressedLooksOffInEveryTone) {
    // The first button names no tone and so shows the default one. It is the measure for the other
    // two.
    Make(R"(SceneBackground { dim: 0.35
        Row { spacing: Theme.gap
            TextButton { objectName: "red"; textKey: "UMOCommon:OK"; interactable: false }
            TextButton { objectName: "gold"; tone: "gold"; icon: "icon/check"; textKey: "UMOCommon:OK"; interactable: false }
            TextButton { objectName: "jade"; tone: "jade"; textKey: "UMOCommon:OK"; interactable: false }
        }
    })");
    Frames(2);
    SavePicture("ButtonsOff");
    // The name belongs to the node, while the button is a component on it.
    const auto button = [](const char* tone) { return FindNamed(tone)->GetComponent<YButton>(); };
    const auto [redLightness, redSaturation] = FaceLook(button("red"));
    const auto [goldLightness, goldSaturation] = FaceLook(button("gold"));
    // Grey has almost no saturation, whatever the tone was before.
    EXPECT_LT(std::max(redSaturation, goldSaturation), 0.05);
    // Greyed as it is, gold is nearly white and reads as pressable.
    EXPECT_NEAR(goldLightness, redLightness, 0.06);
    EXPECT_NEAR(goldLightness, FaceLook(button("jade")).first, 0.06);

    // The code that enables it brings its gold back.
    button("gold")->SetInteractable(true);
    Frames(2);
    // Well above the 0.05 allowed while it is off, so a button that stayed grey can't pass.
    EXPECT_GT(FaceLook(button("gold")).second, 0.4);
    button("gold")->SetInteractable(false);
    Frames(2);
    // Turning it off by code must give the same grey as starting off. The tolerance is tighter
    // because the button is compared with itself.
    EXPECT_NEAR(FaceLook(button("gold")).first, goldLightness, 0.01);
}
