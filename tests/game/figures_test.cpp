/*
 * Plays each animation in a list once and requires that it completes with exactly the expected
 * events, then checks that a burst of particles gives its textures back. Play returns a track
 * entry whose signals report events and completion, and the test steps game time until they
 * arrive.
 */
#include "engine/view/figure.h"
#include "engine/view/texture_node.h"
#include "game/widgets/piece_color.h"
#include "support/rig.h"

using FiguresTest = Rig;

// The game waits for these animations, so one that is missing or silent would stop it for good.
TEST_F(FiguresTest, EveryAnimationThatTheGameAsksForPlaysToItsEnd) {
    struct Case {
        QString type;
        QString animation;
        QStringList events = {};
    };
    const QList<Case> cases = {
        {"LoadingFigure", "Loading"},
        {"ShuffleFigure", "Shuffle"},
        {"PieceOpenFigure", "Piece_open", {"OpenPiece"}},
        {"ResultFigure", "Result_win_0"},
        {"ResultFigure", "Result_lose_2"},
        {"ResultFigure", "Result_SpectatorR_3"},
        {"ResultFigure", "Result_SpectatorB_4"},
        {"BadgeParticles", "Emit"},
        {"WinnerParticles", "Emit"},
        {"ConfettiParticles", "Emit"},
    };
    Node* board = Make(R"(Picture { sprite: "table/board"; pos: "0,0" })");
    for (const auto& [type, animation, expected] : cases) {
        SCOPED_TRACE(animation.toStdString());
        auto* figure = qobject_cast<Figure*>(Make(type + R"( { pos: "0,0" })", board->Parent()));
        const TrackEntry* entry = figure->Play(animation, false);
        ASSERT_TRUE(entry);
        QStringList events;
        bool isComplete = false;
        QObject::connect(entry, &TrackEntry::Event, [&](const QString& name) { events += name; });
        QObject::connect(entry, &TrackEntry::Complete, [&] { isComplete = true; });

        // A picture from about the middle, where the figure has something to show.
        ASSERT_TRUE(Until([&] { return figure->Progress() > 0.45; }));
        SavePicture(type + "_" + animation);
        EXPECT_TRUE(Until([&] { return isComplete; }));
        // Compared as a whole: a case without a list of events fails on any event.
        EXPECT_EQ(events, expected);
        // The handlers write to locals of this round, so the figure goes before they do.
        Destroy(figure);
    }
}

TEST_F(FiguresTest, ABadgeBurstIsPutAwayOnceItHasFaded) {
    auto* badge = Make(R"(PieceColorView { pos: "0,0" })")->GetComponent<PieceColor>();
    Step(0.1);
    Grab();
    // Counted after a Grab, like the later counts, so that the numbers compare one drawn frame
    // with another.
    const int textures = TextureNode::LiveCount();

    badge->PlayParticle();
    Step(0.5);
    Grab();
    EXPECT_GT(TextureNode::LiveCount(), textures);
    Step(0.5);
    Grab();
    EXPECT_FALSE(Field<Node*>(badge, "m_Particle")->isVisible());
    EXPECT_EQ(TextureNode::LiveCount(), textures);
}
