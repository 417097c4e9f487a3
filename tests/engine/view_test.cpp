/*
 * Builds nodes from QML text in a canvas of 1334 by 750 and checks where they lie, how they take
 * taps, what they draw and when they report. Frames and Step drive the game's own time, while
 * UntilReal waits in real time for what the window does by itself. The tests of drawing read
 * pixels back with Grab. The last two tests concern the window: first the arithmetic of FitWindow
 * alone, then its use when the screen opens.
 */
#include <QScreen>

#include "engine/view/camera.h"
#include "engine/view/figure.h"
#include "engine/view/picture.h"
#include "engine/view/screen.h"
#include "support/probe.h"
#include "support/rig.h"

using testing::ElementsAre;
using ViewTest = Rig;

TEST_F(ViewTest, NodesArePlacedWithYUpOnACanvasThatFitsTheWindow) {
    Node* corner = Make(R"(Node { pin: Node.TopRight; pos: "-10,-20"; width: 100; height: 50 })");
    Node* middle = Make(R"(Node { pos: "30,40"; width: 100; height: 50 })");
    // Measured from the bottom left: the right edge is 1334 - 10 and the top edge 750 - 20, which
    // leaves 1224 and 680 for the lower left corner.
    EXPECT_EQ(corner->ScreenRect(), QRectF(1224, 680, 100, 50));
    EXPECT_EQ(middle->LocalToScreen({0, 0}), QPointF(697, 415));

    // The scale is the smaller of 3000 / 1334 and 1500 / 750, so 2, and offsets and sizes double:
    // 3000 - 20 - 200 = 2780.
    Resize({3000, 1500});
    EXPECT_EQ(corner->ScreenRect(), QRectF(2780, 1360, 200, 100));
    EXPECT_EQ(middle->ScreenToLocal({1560, 850}), QPointF(0, 10));

    // Angles turn counterclockwise, so a point 10 to the right of the centre ends up 10 above it,
    // or 20 on the screen.
    middle->SetAngle(90);
    EXPECT_EQ(middle->LocalToScreen({10, 0}), QPointF(1560, 850));

    // Half the height leaves 3000 by 750, which brings the scale back to 1.
    Camera::Main()->SetViewport({0, 0, 1, 0.5});
    EXPECT_EQ(corner->ScreenRect(), QRectF(2890, 680, 100, 50));
}

TEST_F(ViewTest, AnchorsThatMeetKeepTheSizeAndAnchorsThatLieApartStretch) {
    // The second child writes its anchors in the opposite order to the first, which must not
    // change its size. The third gets its width from the anchors, half of 200, and keeps its
    // height because the anchors meet vertically.
    const Node* parent = Make(R"(Node {
        width: 200; height: 100
        Node { width: 34; height: 34; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0) }
        Node { width: 34; height: 34; anchorMax: Qt.point(1, 1); anchorMin: Qt.point(1, 1) }
        Node { height: 34; anchorMin: "0,0"; anchorMax: "0.5,0" }
    })");
    EXPECT_EQ(parent->childItems()[0]->size(), QSizeF(34, 34));
    EXPECT_EQ(parent->childItems()[1]->size(), QSizeF(34, 34));
    EXPECT_EQ(parent->childItems()[2]->size(), QSizeF(100, 34));
}

TEST_F(ViewTest, AComponentFollowsTheLifeOfItsNode) {
    // The comma makes the scene blank before the count is taken, so earlier nodes don't distort
    // the comparison at the end.
    const int nodesBefore = (OpenBlankScene(), Node::LiveCount());
    Node* node = Make("Node { Probe { m_Parts: [a, b] } Picture { id: a } Picture { id: b } }");
    const QPointer probe = node->GetComponent<Probe>();
    EXPECT_EQ(probe->m_Parts.size(), 2);
    Frames(1);
    node->SetActive(false);
    Frames(1);
    node->SetActive(true);
    Destroy(node);
    // The frame spent inactive adds no Update, and waking again adds OnEnable but no second Awake
    // or Start. The probe can still be read here because it outlives Destroy until the next frame.
    EXPECT_THAT(probe->Calls,
                ElementsAre("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnEnable", "OnDisable", "OnDestroy"));
    Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(Node::LiveCount(), nodesBefore);
}

TEST_F(ViewTest, OnlyTheTopmostNodeGetsATapAndOnlyIfReleasedOnIt) {
    QStringList taps;
    for (const QString name : {"below", "above"}) {
        // Both nodes cover the same square, x from 617 to 717, and the later one lies on top. The
        // drag starts on it but ends at 900, so it adds no click.
        const Node* node = Make("Node { pin: Node.Center; width: 100; height: 100; catchesPointer: true }");
        QObject::connect(node, &Node::PointerClick, [&taps, name] { taps += name; });
    }
    TapAt({667, 375});
    Drag({667, 375}, {900, 375});
    EXPECT_THAT(taps, ElementsAre("above"));
}

TEST_F(ViewTest, AHandlerThatThrowsEndsNothingElse) {
    AllowWarning("Unhandled error: faulty handler");
    const auto fail = [] { throw std::runtime_error("faulty handler"); };
    auto* figure = static_cast<Figure*>(Make(R"(Figure {
        pin: Node.Fill; catchesPointer: true
        clips: ({ "Open": { duration: 0.2, events: { "Turned": 0.1 } } })
    })"));
    QObject::connect(figure, &Node::PointerDown, fail);
    QObject::connect(figure, &Node::PointerClick, fail);
    // The clip lasts 0.2 s, so the 0.3 s below reach both its event and its end. With the press
    // and the click that makes four failures, and each must be logged without holding up the next.
    const TrackEntry* entry = figure->Play("Open", false);
    QObject::connect(entry, &TrackEntry::Event, fail);
    QObject::connect(entry, &TrackEntry::Complete, fail);

    Tap(figure);
    Step(0.3);
    EXPECT_EQ(LogLines().filter("faulty handler").size(), 4);
}

TEST_F(ViewTest, ALabelShrinksToFitAndShowsOutsideTextAsItIs) {
    auto* label = static_cast<Label*>(Make("Label { width: 200; fontSize: 30 }"));
    label->SetText("Somewhat too long");
    EXPECT_FALSE(label->IsOverflowing());
    // Shrinking has a limit, and 80 wide letters are beyond it.
    label->SetText(QString(80, 'm'));
    EXPECT_TRUE(label->IsOverflowing());

    label->setProperty("elide", true);
    EXPECT_FALSE(label->IsOverflowing()) << "what does not fit ends in an ellipsis";
    EXPECT_EQ(label->Text(), QString(80, 'm')) << "and the text itself is whole";

    label->SetRichText("<u>a</u>");
    const qreal tagsRead = label->TextSize().width();
    label->SetText("<u>a</u>");
    // Read as tags, the text shows a single letter. Shown as it is, it has eight characters, hence
    // the much greater width.
    EXPECT_GT(label->TextSize().width(), 3 * tagsRead);
}

TEST_F(ViewTest, APictureDrawsOnlyItsFilledPart) {
    auto* picture = static_cast<Picture*>(Make("Picture { pin: Node.Fill; fit: Picture.Stretch; fillAmount: 0.5 }"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    picture->SetSprite(red);
    // Half of 1334 is 667, so x = 600 lies in the drawn part and x = 700 shows the background.
    EXPECT_EQ(Grab().pixelColor(600, 300), QColor(Qt::red));
    EXPECT_EQ(Grab().pixelColor(700, 300), QColor(Qt::black));
    picture->SetGrayscale(true);
    EXPECT_EQ(Grab().pixelColor(600, 300).saturation(), 0);
}

TEST_F(ViewTest, AFigureReportsEventsAndCompletionUnlessReplaced) {
    auto* figure = static_cast<Figure*>(Make("Figure { clips: ({ Open: { duration: 1, events: { Turned: 0.5 } } }) }"));
    QStringList heard;
    const auto play = [&] {
        const TrackEntry* entry = figure->Play("Open", false);
        QObject::connect(entry, &TrackEntry::Event, [&](const QString& name) { heard += name; });
        QObject::connect(entry, &TrackEntry::Complete, [&] { heard += "Complete"; });
    };
    play();
    Step(0.4);
    // Replaces the first run at 0.4 s, before its event at 0.5 s. Had that run gone on, both
    // reports would be heard twice.
    play();
    Step(3);
    EXPECT_THAT(heard, ElementsAre("Turned", "Complete"));
    EXPECT_EQ(figure->Progress(), 1);
}

TEST_F(ViewTest, QmlAnimationsFollowGameTime) {
    const Node* node = Make(R"(Node { SequentialAnimation on x {
        PauseAnimation { duration: 30000 }
        NumberAnimation { from: 0; to: 100; duration: 20000 } } })");
    // The pause takes 30 s, and 10 of the 20 s that follow bring x halfway.
    Step(40);
    EXPECT_NEAR(node->x(), 50, 1);
}

TEST_F(ViewTest, NothingIsRedrawnWhileNothingMoves) {
    Node* label = Make(R"(Label { text: "Still" })");
    // The position is bound to the progress of an inactive figure, so a clip that advanced unseen
    // would cause redraws.
    Make(R"(Figure { active: false; autoPlay: "Idle"; clips: ({ Idle: { duration: 1 } }); x: progress })");
    int frames = 0;
    QObject::connect(&Screen::Instance(), &QQuickWindow::afterRendering, label, [&] { ++frames; });
    DrawEveryFrame();
    ASSERT_TRUE(UntilReal([&] { return frames > 0; }));
    // Waits out 0.2 s of real time so that the drawing caused by the setup is over before frames
    // are counted.
    std::ignore = UntilReal([] { return false; }, 0.2);

    const int settled = frames;
    EXPECT_FALSE(UntilReal([&] { return frames > settled; }, 0.3));
    label->SetAnchoredX(5);
    EXPECT_TRUE(UntilReal([&] { return frames > settled; }));
}

TEST(FitWindowTest, TheLargestWindowOfTheCanvasShapeWhoseFrameFitsIsCentred) {
    // A window never grows past the canvas: 1334 + 8 of frame leaves 578 of 1920, and 289 + 4 =
    // 293. On the laptop, 738 - 31 = 707 limits the height, which gives a width of 1257. The tiny
    // screen shows a lower bound of 480 by 270, placed at the corner of the available area because
    // it can't be centred there.
    const struct {
        const char* screen;
        QRect available;
        QMargins frame;
        QRect window;
    } cases[] = {
        {"large", {0, 0, 1920, 1080}, {4, 30, 4, 4}, {293, 178, 1334, 750}},
        {"laptop with a panel on top", {0, 30, 1366, 738}, {1, 30, 1, 1}, {54, 60, 1257, 707}},
        {"narrow", {0, 0, 800, 600}, {4, 30, 4, 4}, {4, 90, 792, 445}},
        {"tiny, right of another", {1366, 0, 400, 300}, {1, 30, 1, 1}, {1367, 30, 480, 270}},
    };
    for (const auto& [screen, available, frame, window] : cases) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(FitWindow(available, frame), window);
    }
}

TEST_F(ViewTest, TheWindowOpensToFitItsScreenAndIsCorrectedOnceWhenFramed) {
    // The rig shows the window at the canvas's size, which is larger than the offscreen screen.
    Screen& screen = Screen::Instance();
    screen.hide();
    screen.Open();
    // The frame's margins are known only after the window has been shown, so the correction needs
    // this frame.
    Frames(1);
    const QRect available = screen.screen()->availableGeometry();
    EXPECT_NE(screen.frameMargins(), QMargins());
    EXPECT_EQ(screen.geometry(), FitWindow(available, screen.frameMargins()));
    EXPECT_TRUE(available.contains(screen.frameGeometry()));

    // A size set later must survive hiding and showing, or the window would jump back to the
    // fitted size.
    Resize({600, 400});
    screen.hide();
    screen.show();
    Frames(1);
    EXPECT_EQ(screen.size(), QSize(600, 400));
}
