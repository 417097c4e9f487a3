/*
 * Runs tweens on one node through simulated time and checks positions, callbacks and what is left
 * running. The node starts at x = 100, and StepX builds the relative, linear moves that most
 * sequences and loops here are composed of, so the expected positions can be worked out by hand.
 * Step advances the time and X reads the outcome.
 */
#include "engine/tween/tweens.h"
#include "support/rig.h"

class TweenTest : public Rig {
protected:
    Tween StepX(double by, double seconds) {
        return Tweens::MoveX(m_Node, by, seconds).SetRelative().SetEase(Ease::Linear);
    }
    double X() const { return m_Node->AnchoredPosition().x(); }

    Node* m_Node = Make(R"(Node { pos: "100,0" })");
};

TEST_F(TweenTest, AMinuteLongSequencePlaysItsStepsInOrder) {
    double xAtCallback = 0;
    // A relative move starts from where the node is when its turn comes: 120 at 20 s, a pause
    // until 40 s, then half of -40 gives 100 at 50 s and 80 at 60 s.
    const Tween sequence = Tween::Sequence(m_Node)
                               .Append(StepX(20, 20))
                               .Join(Tweens::Fade(m_Node, 0, 10))
                               .AppendCallback([&] { xAtCallback = X(); })
                               .AppendInterval(20)
                               .Append(StepX(-40, 20));
    Step(50);
    EXPECT_EQ(m_Node->opacity(), 0);
    EXPECT_EQ(xAtCallback, 120);
    EXPECT_NEAR(X(), 100, 1e-6);
    Step(10);
    EXPECT_EQ(X(), 80);
    EXPECT_TRUE(sequence.AsTask().IsDone());
}

TEST_F(TweenTest, LoopsRestartFromTheFirstStartOrGoBackAndForth) {
    int rounds = 0;
    const Tween restarting =
        Tween::Sequence(m_Node).Append(StepX(10, 1)).Append(StepX(10, 1)).AppendCallback([&] { ++rounds; });
    restarting.SetLoops(Tween::kForever);
    // Three rounds of 2 s and half a step make 105, because a new round goes back to 100.
    Step(6.5);
    EXPECT_EQ(rounds, 3);
    EXPECT_NEAR(X(), 105, 1e-6);
    restarting.Restart();
    restarting.Kill();
    EXPECT_EQ(X(), 100);

    StepX(30, 1).SetLoops(3, LoopType::Yoyo);
    // The second loop runs backwards: 130 - 0.75 * 30 = 107.5. Three loops end at the far side,
    // 130.
    Step(1.75);
    EXPECT_NEAR(X(), 107.5, 1e-6);
    Step(5);
    EXPECT_EQ(X(), 130);
}

TEST_F(TweenTest, AShakeEndsWhereItBegan) {
    Tweens::Shake(m_Node, 3, 20, 1);
    Step(0.5);
    EXPECT_NE(X(), 100);
    Step(0.5);
    EXPECT_NEAR(X(), 100, 1e-9);
}

TEST_F(TweenTest, DestroyingTheTargetLeavesNothingRunning) {
    Node* survivor = Make("Node {}");
    const Task<> direct = StepX(10, 2).OnComplete([] { ADD_FAILURE(); }).AsTask();
    // The callback destroys m_Node at 1 s, when direct is halfway and this sequence still has a
    // move on that node ahead. The fade behind that move must run all the same.
    const Tween mixed = Tween::Sequence(survivor)
                            .AppendInterval(1)
                            .AppendCallback([this] { Destroy(m_Node); })
                            .Append(StepX(10, 1))
                            .Append(Tweens::Fade(survivor, 0, 1));
    Step(4);
    EXPECT_TRUE(direct.IsCancelled());
    EXPECT_EQ(survivor->opacity(), 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}
