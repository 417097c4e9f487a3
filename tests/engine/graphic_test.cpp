#include <QPainter>
#include <QSvgRenderer>

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/view/texture_node.h"
#include "support/rig.h"

using GraphicTest = Rig;

TEST_F(GraphicTest, APictureIsStretchedWhileTheWindowIsDraggedAndSharpAfterwards) {
    Make(R"(Picture { sprite: "logo/logo"; pin: Node.Center })");
    Step(1);
    Resize({2001, 1125});
    const QImage sharp = Grab();

    Step(1);
    Resize({667, 375});
    Grab();
    Resize({2001, 1125});
    EXPECT_FALSE(Grab() == sharp);
    Step(1);
    EXPECT_TRUE(Grab() == sharp);
}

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
    Grab();
    EXPECT_EQ(TextureNode::LiveCount(), textures - 2);
    group->SetActive(true);
    EXPECT_TRUE(Grab() == shown);
    EXPECT_EQ(TextureNode::LiveCount(), textures);
}

TEST_F(GraphicTest, LargeArtShowsNoSeams) {
    const QImage banded = Sprite("bg/day").Render({834, 500});
    QImage whole(banded.size(), banded.format());
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(*Assets::Read("art/bg/day.svg")).render(&painter, whole.rect());

    for (int y = 0; y < whole.height(); ++y) {
        int difference = 0;
        for (int x = 0; x < whole.width(); ++x) {
            difference += std::abs(qGray(banded.pixel(x, y)) - qGray(whole.pixel(x, y)));
        }
        ASSERT_LT(difference, whole.width()) << "row " << y;
    }
}
