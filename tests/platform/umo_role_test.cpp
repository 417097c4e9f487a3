/*
 * Drives a role's actions, looks and fades in a blank scene and reads the result from its figure,
 * its visible pictures or its alpha. Time passes between a call and a check only where a test
 * steps or waits, so a check straight after a call covers what that call does at once. The last
 * test uses a bare node instead of a scene.
 */
#include "platform/roles/umo_role.h"

#include "engine/view/figure.h"
#include "engine/view/picture.h"
#include "support/rig.h"

namespace {

using Action = UMORole::Action;
constexpr int kActionCount = static_cast<int>(Action::Total);

QStringList ShownSprites(Node* view) {
    QStringList keys;
    for (const Picture* picture : view->GetAllInChildren<Picture>()) {
        if (picture->isVisible()) keys += picture->GetSprite().Key();
    }
    return keys;
}

}  // namespace

using UMORoleTest = Rig;

TEST_F(UMORoleTest, AnActionFallsBackToNormalUnlessItLoops) {
    auto* role = Spawn<UMORole>("Role1", OpenBlankScene());
    const auto* figure = Field<Figure*>(role, "m_Animation");

    role->PlayAction(Action::Happy, false);
    Step(1);
    EXPECT_EQ(figure->Animation(), "Happy");
    EXPECT_TRUE(Until([&] { return figure->Animation() == "Normal"; }));
    EXPECT_TRUE(figure->IsLooping());

    role->PlayAction(Action::Tap, false);
    role->PlayAction(Action::Pride, true);
    // Total is the number of actions and not one of them, so this call must leave the looping
    // Pride running.
    role->PlayAction(Action::Total, false);
    Step(7);
    EXPECT_EQ(figure->Animation(), "Pride");
}

TEST_F(UMORoleTest, EveryRoleHasANameAndALookOfItsOwnForEachAction) {
    Node* canvas = OpenBlankScene();
    QList<UMORole*> roles;
    for (int id = UMORole::IdComputer; id <= UMORole::IdReleased; ++id) {
        roles += Spawn<UMORole>(QString("Role%1").arg(id), canvas);
        ASSERT_TRUE(roles.last());
        // Six roles share a row: role 7 has 7 % 6 = 1 and 7 / 6 = 1 and lands on (-322, -105). The
        // row is an integer division, done before the factor 245.0 makes it a double.
        roles.last()->View()->SetAnchoredPosition({id % 6 * 215.0 - 537, 140 - id / 6 * 245.0});
        roles.last()->View()->SetScale(0.68);
        Make(QString(R"(Label { textKey: "UMORoleName:RoleName%1"; pin: Node.Bottom; pos: "0,-32" })").arg(id),
             roles.last()->View());
    }

    QSet<QStringList> looks;
    for (int action = 0; action < kActionCount; ++action) {
        for (UMORole* role : roles) role->PlayAction(static_cast<Action>(action), true);
        Step(0.35);
        for (const UMORole* role : roles) looks += ShownSprites(role->View());
        SavePicture(QString("Roles%1").arg(action));
    }
    // Equal sprite lists collapse in the set, so the count is reached only if no two pairs of role
    // and action look the same.
    EXPECT_EQ(looks.size(), roles.size() * kActionCount);
}

TEST_F(UMORoleTest, BothKindsOfFigureFadeFromTheirStartValueAtOnce) {
    Node* canvas = OpenBlankScene();
    for (const QString key : {"Role3", "UploadRole"}) {
        auto* role = Spawn<UMORole>(key, canvas);
        EXPECT_EQ(role->GetUploadIconImage() != nullptr, key == "UploadRole");
        role->DOFadeIn(0.5).SetDelay(1);
        EXPECT_EQ(role->View()->opacity(), 0);
        Step(1.25);
        // Halfway through the fade the alpha is 1 - 0.5 * 0.5 = 0.75, so the fade slows towards
        // its end.
        EXPECT_NEAR(role->GetAlpha(), 0.75, 0.05);
        Step(0.3);
        EXPECT_EQ(role->GetAlpha(), 1);
    }

    auto* bare = Make("Node { UMORole {} }")->GetComponent<UMORole>();
    bare->PlayAction(Action::Happy, false);
    EXPECT_FALSE(bare->DOFadeIn(1));
    EXPECT_EQ(bare->GetAlpha(), 1);
}
