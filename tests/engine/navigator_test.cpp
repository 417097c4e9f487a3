/*
 * Changes scenes through the Navigator and checks the order of the steps that scenes and
 * transition note down. LoggingScene and Curtain write to one shared list, so a single comparison
 * covers how both interleave. The fixture supplies the scenes as templates and starts each test in
 * scene A with an empty list.
 */
#include "engine/core/completion.h"
#include "engine/core/wait.h"
#include "support/logging_scene.h"
#include "support/rig.h"

using testing::ElementsAre;

namespace {

QStringList& s_Steps = LoggingScene::Steps;

class Curtain : public TransitionDirector {
    struct Handle : TransitionHandle {
        Task<> Start() override { return Log("start"); }
        void Report(float progress) override { Log(QString::number(progress)); }
        Task<> End() override { return Log("end"); }

        // Not a coroutine itself: the step is noted as soon as Log is called, and only the
        // returned task takes 0.1 seconds. Report can therefore drop the task and still leave its
        // note.
        static Task<> Log(const QString& step) {
            s_Steps += "curtain " + step;
            return Delay(0.1);
        }
        // Owned by the handle, so the overlay scene lives no longer than the transition does.
        LoadedScene overlay{"Curtain", 1};
    };
    std::unique_ptr<TransitionHandle> CreateHandle() override { return std::make_unique<Handle>(); }
};

class NavigatorTest : public Rig {
protected:
    NavigatorTest() {
        ProvideTemplate("Curtain", "Node { objectName: 'Curtain' }");
        for (const QString name : {"A", "B", "C"}) {
            ProvideTemplate(name, "Node { objectName: '" + name + "'; LoggingScene {} }");
        }
        navigator.Replace("A");
        // Entering A leaves steps of its own, which would otherwise stand at the front of each
        // expected list.
        s_Steps.clear();
    }

    Task<> Replace(const QString& scene, std::any data = {}) {
        return navigator.Replace(scene, std::make_shared<Curtain>(), std::move(data));
    }

    Navigator& navigator = Navigator::Instance();
};

TEST_F(NavigatorTest, RunsOneChangeInOrderAndDropsRequestsMeanwhile) {
    const Task<> change = Replace("B", QString("luggage"));
    // Asks for C in every frame of the change to B. None of these requests may leave a step in the
    // list or be kept for later; once the change is over, the same request works.
    while (change.IsPending()) {
        Replace("C");
        Frames(1);
    }
    EXPECT_THAT(s_Steps, ElementsAre("curtain start", "A exit", "A finalize", "B initialize with luggage",
                                     "curtain 0.5", "curtain end", "B enter"));
    EXPECT_FALSE(FindNamed("A") || FindNamed("Curtain"));

    Await(Replace("C"));
    EXPECT_EQ(navigator.ActiveSceneName(), "C");
}

TEST_F(NavigatorTest, APreparationThatFailsOrIsCancelledTakesTheCurtainAwayAndNeverEnters) {
    const std::function<Task<>()> preparations[] = {[]() -> Task<> {
                                                        co_await Delay(0.2);
                                                        throw std::runtime_error("No luck");
                                                    },
                                                    []() -> Task<> {
                                                        co_await Delay(0.2);
                                                        // The temporary Completion is destroyed at the end
                                                        // of this statement without an answer, which cancels
                                                        // its task, so the await below ends in cancellation.
                                                        const Task<> neverAnswered = Completion<>().AsTask();
                                                        co_await neverAnswered;
                                                    }};
    AllowWarning("No luck");
    for (const auto& preparation : preparations) {
        LoggingScene::Preparation = preparation;
        Replace("B");
        // Shows that the curtain was really up, as its absence a second later would otherwise
        // prove nothing.
        EXPECT_TRUE(FindNamed("Curtain"));
        Step(1);
        EXPECT_FALSE(FindNamed("Curtain"));
        EXPECT_FALSE(navigator.IsChanging());
        EXPECT_FALSE(s_Steps.contains("B enter"));
    }
}

TEST_F(NavigatorTest, ASceneThatCannotBeLoadedLeavesThePlayerWhereTheyAre) {
    AllowWarning("Nowhere");
    Replace("Nowhere");
    Step(1);
    // An empty list means that A was never told to exit and the curtain never started.
    EXPECT_THAT(s_Steps, ElementsAre());
    EXPECT_TRUE(FindNamed("A"));
    EXPECT_FALSE(FindNamed("Curtain") || navigator.IsChanging());
}

}  // namespace
