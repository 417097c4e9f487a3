/*
 * Plays the figure's expressions and checks, while stepping through time, which pictures are shown
 * and when the idle state comes back. Place puts a figure on the blank canvas, Look condenses the
 * visibility of its picture lists into one string, and the tests compare that string, the icon's
 * position and angle and the number of active tweens at chosen moments. The tween count is not
 * tied to one figure, so a test that expects zero has to account for each figure it has placed.
 */
#include "panels/avatar/upload_role.h"

#include "support/rig.h"

using Action = UMORole::Action;

class UploadRoleTest : public Rig {
protected:
    UploadRole* Place(QPointF position = {}) {
        auto* role = Spawn<UMORole>("UploadRole", m_Canvas);
        role->View()->SetAnchoredPosition(position);
        role->GetUploadIconImage()->SetSprite(QString("role/icon_3"));
        return role->GetComponent<UploadRole>();
    }

    /// The indices of the shown head frame, left and right hand pose, extra hands and decorations.
    static QString Look(const UploadRole* figure) {
        // Each list becomes one group, so "0/1/1/23/23" means head 0, left and right hand 1, extra
        // hands 2 and 3 and decorations 2 and 3. Indices are written without a separator, which
        // stays unambiguous while a list has at most ten pictures.
        QStringList groups;
        for (const char* field : {"m_ImageHead", "m_ImageLeftHand", "m_ImageRightHand", "m_ImageHand", "m_Others"}) {
            const auto parts = Field<QList<Node*>>(figure, field);
            // A list with nothing visible still adds its empty group. Otherwise later groups would
            // move up, and the idle look would not end in two slashes.
            groups += "";
            for (int i = 0; i < parts.size(); ++i) {
                if (parts[i]->isVisible()) groups.last() += QString::number(i);
            }
        }
        return groups.join('/');
    }

    const QString kIdle = "0/0/0//";
    Node* m_Canvas = OpenBlankScene();
};

TEST_F(UploadRoleTest, EachExpressionShowsItsPicturesForThreeSeconds) {
    const QList<std::pair<Action, QString>> cases = {
        {Action::Happy, "0/2/2//01"},  {Action::Cry, "0/1/1/23/23"},  {Action::Angry, "1/3/3/01/45"},
        {Action::Surprise, "0/2/2//"}, {Action::Nervous, "0/4/4//6"}, {Action::Pride, "0/3/3/01/"},
        {Action::Wait, "0/0/0//7"},
    };
    QList<UploadRole*> figures;
    for (int i = 0; i < cases.size(); ++i) {
        // Four figures to a row: index 5 lands in column 1 of row 1, at x = 320 - 480 = -160 and y
        // = 10 - 370 = -360.
        figures += Place({i % 4 * 320.0 - 480, 10 - i / 4 * 370.0});
        figures[i]->GetComponent<UMORole>()->PlayAction(cases[i].first, true);
    }
    Step(0.55);
    SavePicture("UploadRole");
    // This makes 2.9 s in all, just before the expressions end. The 0.2 s below leads to 3.1 s,
    // just after it.
    Step(2.35);
    for (int i = 0; i < cases.size(); ++i) EXPECT_EQ(Look(figures[i]), cases[i].second);
    Step(0.2);
    for (const UploadRole* figure : figures) {
        EXPECT_EQ(Look(figure), kIdle);
        EXPECT_EQ(figure->GetIconImage()->LocalPosition(), QPointF(0, 107));
        EXPECT_EQ(figure->GetIconImage()->Angle(), 0);
    }
    EXPECT_TRUE(Until([] { return Tween::ActiveCount() > 0; }, 1)) << "the idle loops have taken over";
}

TEST_F(UploadRoleTest, ANewActionReplacesTheRunningOneAndItsReturnToIdle) {
    UploadRole* figure = Place();
    figure->ShowAction(Action::Happy);
    // Happy's return to idle would be due at 3 s, half a second into the tap. The checks below run
    // at 3.4 s, after that moment, so they cover a return that was not cancelled.
    Step(2.5);
    figure->ShowAction(Action::Tap);
    Step(0.9);
    EXPECT_EQ(figure->GetIconImage()->LocalPosition(), QPointF(0, 107));
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_TRUE(Until([] { return Tween::ActiveCount() > 0; }, 1)) << "a tap lasts one second";

    figure->ShowAction(Action::Cry);
    Step(0.33);
    // Total is the number of actions and has no pictures of its own. Showing it stops the tweens,
    // keeps the pictures of Cry and schedules no return to idle.
    figure->ShowAction(Action::Total);
    Step(5);
    EXPECT_EQ(Look(figure), "0/1/1/23/23");
    EXPECT_EQ(Tween::ActiveCount(), 0);

    // The first Cry was cut short after 0.33 s. A new one has to start with the extra hand at its
    // origin, not where the stopped movement left it.
    figure->ShowAction(Action::Cry);
    EXPECT_EQ(Field<QList<Node*>>(figure, "m_ImageHand")[2]->AnchoredPosition(), QPointF(0, 0));
}

TEST_F(UploadRoleTest, WaitingTurnsTowardsTheFiguresSideOfTheScreenInEveryRound) {
    for (const int side : {-1, 1}) {
        UploadRole* figure = Place({300.0 * side, 0});
        const Node* text = Field<QList<Node*>>(figure, "m_Others")[7];
        figure->ShowAction(Action::Wait);
        Step(2.55);
        EXPECT_DOUBLE_EQ(figure->GetIconImage()->Angle(), 20 * side);
        // The text is mirrored around x = -30: it stands at -110 for the left figure and at 50 for
        // the right one.
        EXPECT_EQ(text->AnchoredPosition(), QPointF(-30 + 80 * side, 200));
        EXPECT_EQ(text->opacity(), 1);
    }
}

TEST_F(UploadRoleTest, ADestroyedFigureLeavesNothingRunning) {
    for (int action = 0; action < static_cast<int>(Action::Total); ++action) {
        UploadRole* figure = Place();
        figure->ShowAction(static_cast<Action>(action));
        // A tap lasts one second, so at 0.9 s its return to idle is still outstanding when the
        // figure is destroyed.
        Step(0.9);
        Destroy(figure->View());
        EXPECT_EQ(Tween::ActiveCount(), 0) << action;
    }
    // Longer than the three seconds of an expression, so a return to idle that outlived its figure
    // would have come due by now.
    Step(4);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}
