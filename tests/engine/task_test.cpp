/*
 * Checks how tasks wait, end and are cancelled, mostly by the order of the notes in s_Trace.
 * Actor's coroutines belong to an object, the free functions have no owner, and the tests combine
 * both to see how far a cancellation, an owner's death or an error spreads.
 */
#include <thread>

#include "engine/core/completion.h"
#include "engine/core/frame_loop.h"
#include "engine/core/wait.h"
#include "support/rig.h"

using testing::ElementsAre;

namespace {

QStringList s_Trace;

class Actor : public QObject {
public:
    /// Notes `name` when it ends, and "name resumed" if it gets past the wait.
    Task<> Wait(QString name, Task<> awaited) {
        // The guard runs however the coroutine ends. A normal end notes "a resumed" and then "a";
        // a cancelled or failed wait notes only "a".
        const auto unwound = qScopeGuard([name] { s_Trace += name; });
        co_await awaited;
        s_Trace += name + " resumed";
    }

    Task<> CancelItself() {
        co_await NextFrame();
        // Cancelling from inside doesn't stop the code at once: it runs on to the next co_await,
        // so "cancelled" is noted and "ran on" must not be. The caller has to store the task in
        // m_Running first.
        m_Running.Cancel();
        s_Trace += "cancelled";
        co_await Task<>();
        s_Trace += "ran on";
    }

    Task<> m_Running;
};

Task<int> Ownerless(double seconds) {
    const auto unwound = qScopeGuard([] { s_Trace += "ownerless"; });
    co_await Delay(seconds);
    co_return 7;
}

Task<> AwaitOwnerless() { co_await Ownerless(1); }

Task<> Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken flow");
}

}  // namespace

using TaskTest = Rig;

TEST_F(TaskTest, DelaysCountScaledGameTime) {
    const Task<int> task = Ownerless(1);
    const Task<> unscaled = UnscaledDelay(2);
    // At 60 frames a second, 59 frames leave the one-second delay a single frame short. Five
    // seconds at scale 0 don't advance it but do finish the unscaled delay.
    Frames(59);
    Time::SetScale(0);
    Step(5);
    EXPECT_TRUE(task.IsPending());
    EXPECT_TRUE(unscaled.IsDone());
    Time::SetScale(1);
    Frames(1);
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskTest, ADyingOwnerUnwindsItsTaskAndOwnerlessWorkButNotAnothersTask) {
    auto dying = std::make_unique<Actor>();
    Actor living;
    dying->Wait("first", AwaitOwnerless());
    dying->Wait("second", living.Wait("other", Delay(1)));
    dying.reset();
    Step(2);
    // The later task is unwound first, and within "first" the innermost coroutine goes before its
    // waiter. "other" belongs to the living actor, so it runs to its end although its waiter is
    // gone.
    EXPECT_THAT(s_Trace, ElementsAre("second", "ownerless", "first", "other resumed", "other"));
}

// Cancels the middle of a chain: the two waits below it end first, then the one above. No
// "resumed" appears, even after three seconds.
TEST_F(TaskTest, CancellingReachesEverythingAwaitedAndEveryoneWaiting) {
    Actor actor;
    const Task<> middle = WhenAll({actor.Wait("a", Delay(1)), actor.Wait("b", Delay(2))});
    const Task<> outer = actor.Wait("outer", middle);
    middle.Cancel();
    Step(3);
    EXPECT_THAT(s_Trace, ElementsAre("a", "b", "outer"));
    EXPECT_TRUE(outer.IsCancelled());
}

TEST_F(TaskTest, ATaskMayCancelItself) {
    Actor actor;
    actor.m_Running = actor.CancelItself();
    Frames(2);
    EXPECT_THAT(s_Trace, ElementsAre("cancelled"));
}

TEST_F(TaskTest, TheFirstAnswerCountsAndADroppedCompletionCancels) {
    const Completion<int> answer;
    answer.Set(1);
    answer.Set(2);
    EXPECT_EQ(answer.AsTask().Result(), 1);

    Actor actor;
    // Held in an optional so that it can be destroyed at a chosen moment. The waiter must end
    // right then, with no frame in between.
    std::optional<Completion<>> dropped(std::in_place);
    actor.Wait("waiter", dropped->AsTask());
    dropped.reset();
    EXPECT_THAT(s_Trace, ElementsAre("waiter"));
}

TEST_F(TaskTest, AnErrorEndsItsOwnFlowAndIsLoggedOnce) {
    AllowWarning("broken flow");
    Actor actor;
    actor.Wait("failing", Throw());
    actor.Wait("other", Delay(0.1));
    Step(1);
    // "failing" has no "resumed" because the exception passes through its await, while the other
    // flow of the same actor goes on.
    EXPECT_THAT(s_Trace, ElementsAre("failing", "other resumed", "other"));
    EXPECT_EQ(LogLines().filter("broken flow").size(), 1);
}

TEST_F(TaskTest, AStepPostedFromAnotherThreadRunsOnTheMainOne) {
    std::thread::id ranOn;
    // The thread is joined before the frame runs, so the step is already queued when the main
    // thread gets to it.
    std::jthread([&] { MainThread::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    Frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
