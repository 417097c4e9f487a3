/*
 * Draws small QML scenes through the shared rig and compares the grabbed window images with each
 * other, so the expected look comes from the engine's own output and not from stored pictures.
 * Most tests follow one path: Make builds the nodes, Step or Frames lets game time pass, and Grab
 * returns what the window shows. Where an image says too little, other evidence is used: the count
 * of live textures, a direct SVG rendering, the position of a moving node, or the repainted
 * regions that Repaints reads from the renderer's log.
 */
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/view/figure.h"
#include "engine/view/screen.h"
#include "engine/view/texture_node.h"
#include "support/rig.h"

using GraphicTest = Rig;

namespace {

/// The window pixels that the software renderer repainted, frame by frame, from its own log.
class Repaints {
public:
    // Qt logs the repainted regions only at debug level, so the category has to be on before the
    // first frame of interest. setFilterRules replaces the rules set before it, and the destructor
    // replaces these in turn.
    Repaints() { QLoggingCategory::setFilterRules(QString(kCategory) + ".debug=true"); }
    ~Repaints() { QLoggingCategory::setFilterRules({}); }

    /// The bounds of each frame's repainted region since the last call.
    QList<QRect> Take() {
        const QStringList lines = Rig::LogLines();
        QList<QRect> frames;
        for (const QString& line : lines.mid(std::exchange(m_iRead, lines.size()))) {
            if (!line.startsWith("render QRegion(")) continue;
            QRect bounds;
            // The line is cut at its first closing bracket, so "render QRegion(10,20 30x40)" gives
            // the rectangle at 10,20 that is 30 wide and 40 high. Signs are allowed for x and y
            // only.
            static const QRegularExpression kRect(R"((-?\d+),(-?\d+) (\d+)x(\d+))");
            for (const auto& rect : kRect.globalMatch(line.section(')', 0, 0))) {
                bounds |= QRect(rect.captured(1).toInt(), rect.captured(2).toInt(), rect.captured(3).toInt(),
                                rect.captured(4).toInt());
            }
            // A region logged without numbers leaves the bounds empty and doesn't count as a
            // repainted frame.
            if (!bounds.isEmpty()) frames += bounds;
        }
        return frames;
    }

private:
    static constexpr const char* kCategory = "qt.scenegraph.softwarecontext.renderer";
    // Starting at the present end of the log leaves out whatever was logged before this object was
    // made.
    qsizetype m_iRead = Rig::LogLines().size();
};

}  // namespace

// The order of sizes matters: the sharp image at 2001 x 1125 is the reference, and coming back to
// that size from a smaller one must first differ from it, then match it after a second without
// resizing.
TEST_F(GraphicTest, APictureIsStretchedWhileTheWindowIsDraggedAndSharpAfterwards) {
    Make(R"(Picture { sprite: "logo/logo"; pin: Node.Center })");
    Step(1);
    Resize({2001, 1125});
    const QImage sharp = Grab();

    Step(1);
    Resize({667, 375});
    // The picture has to be drawn at the small size, so that the way back has something to
    // stretch.
    Grab();
    Resize({2001, 1125});
    EXPECT_FALSE(Grab() == sharp);
    Step(1);
    EXPECT_TRUE(Grab() == sharp);
}

// Two textures are expected to go, one for the Picture and one for the Label. The count is
// compared with its own earlier value, so textures held elsewhere don't matter.
TEST_F(GraphicTest, WhatIsHiddenGivesItsTextureBackAndLooksTheSameShownAgain) {
    Node* group = Make(R"(Node {
        pin: Node.Fill
        Picture { sprite: "logo/logo"; pin: Node.Center }
        Label { text: "Dark Chess"; fontSize: 40; pin: Node.Bottom }
    })");
    Step(1);
    const QImage shown = Grab();
    const int textures = TextureNode::LiveCount();

    group->SetActive(false);
    // The scene graph follows the items when a frame is drawn, so the count is read after a grab.
    Grab();
    EXPECT_EQ(TextureNode::LiveCount(), textures - 2);
    group->SetActive(true);
    EXPECT_TRUE(Grab() == shown);
    EXPECT_EQ(TextureNode::LiveCount(), textures);
}

// Compares the sprite's own rendering with the same SVG painted in one go.
TEST_F(GraphicTest, LargeArtShowsNoSeams) {
    const QImage banded = Sprite("bg/day").Render({834, 500});
    QImage whole(banded.size(), banded.format());
    // A new QImage holds uninitialised memory, and the painter blends over what is there.
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(*Assets::Read("art/bg/day.svg")).render(&painter, whole.rect());

    for (int y = 0; y < whole.height(); ++y) {
        // Differences are summed by row, so a horizontal seam adds up while scattered rounding
        // stays small. The limit is an average of one grey level a pixel: in a row of 834 pixels,
        // a seam two levels off sums to 1668 and fails.
        int difference = 0;
        for (int x = 0; x < whole.width(); ++x) {
            difference += std::abs(qGray(banded.pixel(x, y)) - qGray(whole.pixel(x, y)));
        }
        ASSERT_LT(difference, whole.width()) << "row " << y;
    }
}

TEST_F(GraphicTest, AMirroredPictureShowsItsMirrorImage) {
    struct Mirror {
        QPointF scale;
        double fill;
    };
    // Covers each axis alone, both together, and a picture filled to 0.6, whose cut edge has to be
    // mirrored along with the art.
    for (const Mirror mirror : {Mirror{{-1, 1}, 1}, Mirror{{1, -1}, 1}, Mirror{{-1, -1}, 1}, Mirror{{-1, 1}, 0.6}}) {
        Node* picture = Make(QString(R"(Picture {
            sprite: "icon/flag"; pin: Node.Center; width: 60; height: 40; fillAmount: %1
        })")
                                 .arg(mirror.fill));
        Step(0.1);
        // Measured before the scale changes, so both grabs are cut from the same window pixels.
        const QRect area = picture->mapRectToScene(picture->boundingRect()).toAlignedRect();
        const QImage expected = Grab().copy(area).mirrored(mirror.scale.x() < 0, mirror.scale.y() < 0);

        picture->SetScale(mirror.scale);
        EXPECT_TRUE(Grab().copy(area) == expected)
            << mirror.scale.x() << ", " << mirror.scale.y() << ", " << mirror.fill;
        Destroy(picture);
    }
}

// Checks that the look depends on the present scale and not on how it was reached: going back to 1
// restores the first image, and a group created at 1.1 matches one that was scaled to 1.1 later.
TEST_F(GraphicTest, APictureIsSmoothedWhileItsParentIsScaledAndCopiedAgainAtRest) {
    const QString group = R"(Node {
        pin: Node.Center; pos: "0.4,0.3"; scaleX: %1; scaleY: %1
        Picture { sprite: "logo/logo"; pin: Node.Center }
    })";
    Node* scaling = Make(group.arg(1));
    Step(0.1);
    const QImage atRest = Grab();
    scaling->SetScale(1.1);
    const QImage scaled = Grab();
    scaling->SetScale(1);
    EXPECT_TRUE(Grab() == atRest);
    EXPECT_FALSE(scaled == atRest);

    Destroy(scaling);
    Make(group.arg(1.1));
    Step(0.1);
    EXPECT_TRUE(Grab() == scaled);
}

TEST_F(GraphicTest, AMoveOnWholePixelsDrawsTheSamePicturesAndStaysPutWhileWithinAPixel) {
    // The move takes 10 units in 18 frames; at the largest scale that is more than a pixel a frame.
    struct Window {
        QSize size;
        int stillFrames;
    };
    // The second number is the least count of frames in which the mover must not change its
    // position; 0 asks for none.
    for (const auto [size, stillFrames] : {Window{{1334, 750}, 5}, Window{{1024, 768}, 5}, Window{{2001, 1125}, 0}}) {
        Resize(size);
        std::map<Tweens::Pixels, QList<QImage>> pictures;
        int still = 0;
        for (const auto pixels : {Tweens::Pixels::Any, Tweens::Pixels::Whole}) {
            Node* mover =
                Make(R"(Node { pos: "-82,0"; Picture { pin: Node.Center; sprite: "table/arrow"; scaleX: -1 } })");
            Step(0.1);
            Tweens::MoveX(mover, -92, 0.3, pixels).SetEase(Ease::Linear);
            for (int frame = 0; frame < 18; ++frame) {
                // Read before the frame runs, so an unchanged position afterwards means that the
                // tween held the mover back for that frame. Only the Whole run is counted.
                const QPointF before = mover->position();
                Frames(1);
                pictures[pixels] += Grab();
                still += pixels == Tweens::Pixels::Whole && mover->position() == before;
            }
            Destroy(mover);
        }
        // Compares all 18 images of both runs in order, so a step taken one frame early or late
        // fails as well.
        EXPECT_TRUE(pictures[Tweens::Pixels::Any] == pictures[Tweens::Pixels::Whole]) << size.width();
        EXPECT_GE(still, stillFrames) << size.width();
    }
}

// Every picture is looked at again after a frame in which something turned or scaled; those that stay as they were
// must not be painted again.
TEST_F(GraphicTest, WhileAFigurePlaysOnlyItsOwnPlaceIsRepainted) {
    Make(R"(Node {
        pin: Node.Fill
        Picture { sprite: "table/board"; pin: Node.Center }
        Picture { sprite: "logo/logo"; pin: Node.TopLeft }
        Picture { sprite: "table/arrow"; pin: Node.Right; scaleX: -1 }
        Label { text: "Dark Chess"; fontSize: 40; pin: Node.Bottom }
    })");
    // The glow's scale runs from 0.5 to 0.9 and back, so it stays below 1 and the glow never
    // reaches beyond the figure's 106 x 106 square.
    auto* figure = qobject_cast<Figure*>(Make(R"(Figure {
        id: figure
        pin: Node.TopRight; width: 106; height: 106
        clips: ({ "Pulse": { duration: 0.5 } })
        Picture { sprite: "ui/glow"; pin: Node.Fill; scale: figure.keys(figure.progress, [0, 0.5, 0.5, 0.9, 1, 0.5]) }
    })"));
    DrawEveryFrame();
    Repaints repaints;
    figure->Play("Pulse", true);
    // Sends the window its update request after each frame, so that drawing happens inside the
    // loop and doesn't wait for the event loop.
    const auto drawFrames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frames(1);
            QEvent draw(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&Screen::Instance(), &draw);
        }
    };
    // The first frames may still paint the whole new scene, so their regions are taken and thrown
    // away.
    drawFrames(5);
    repaints.Take();

    drawFrames(30);
    const QRect where = figure->mapRectToScene(figure->boundingRect()).toAlignedRect();
    const QList<QRect> frames = repaints.Take();
    // Without a minimum, a log with no repaints would let the loop below pass without checking
    // anything.
    ASSERT_GE(frames.size(), 20);
    const auto text = [](QRect rect) {
        return QString("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
    };
    for (const QRect& repainted : frames) {
        EXPECT_TRUE(where.contains(repainted))
            << text(repainted).toStdString() << " within " << text(where).toStdString();
    }
}
