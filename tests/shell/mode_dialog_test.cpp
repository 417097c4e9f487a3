/*
 * Tests the dialog that sets the options of a game on the device and starts it, and the sheet of
 * item rules that opens over it or through App::ShowItemRule. Open brings the dialog up from the
 * select scene, so GoToSelect has to come first. The checks then read the buttons, the stored
 * settings and the App globals that the next scene relies on. The last fixture adds a scripted
 * phone, for item uses that are earned by a reward.
 */
#include "shell/hub/mode_dialog.h"

#include "foundation/util/time.h"
#include "platform/settings.h"
#include "shell/game_state.h"
#include "shell/items/item_rule_dialog.h"
#include "shell/items/items.h"
#include "support/game_rig.h"
#include "support/phone/scripted_phone.h"

namespace {

class ModeDialogTest : public GameRig {
protected:
    void Open(const QString& button) {
        AwaitFree();
        Step(1.1);
        Tap(FindNamed(button));
        Step(0.3);
        ASSERT_TRUE(Find<ModeDialog>());
    }

    static bool IsOn(const QString& option) { return FindNamed(option)->GetComponent<YButton>()->IsChecked(); }
};

TEST_F(ModeDialogTest, AModeStartsAGameOnTheDevice) {
    StubScene("SceneGame");
    const std::tuple<QString, QString, GameMode> cases[]{{"SingleStart", "Mode1", GameMode::Normal},
                                                         {"SingleBattle", "Mode2", GameMode::ObverseContinuousEat},
                                                         {"SingleStart", "Mode3", GameMode::ReverseContinuousEat}};
    for (const auto& [start, button, mode] : cases) {
        const bool isBattle = start == "SingleBattle";
        // Set afresh for each case, so that the false at the end proves that starting a game
        // clears it.
        App::g_isObserver = true;
        GoToSelect(false);
        SavePicture("SelectOffline");
        Open(start);
        if (isBattle) SavePicture("ModeDialogTwoPlayers");
        // The option for double points is there for SingleStart and missing for SingleBattle.
        EXPECT_EQ(FindNamed("DoublePoints") == nullptr, isBattle);
        Tap(FindNamed(button));

        EXPECT_EQ((*AwaitScene("SceneGame"))["isSingle"], "True");
        EXPECT_EQ(App::g_Table.iMode, mode);
        EXPECT_EQ(App::g_isBattle, isBattle);
        EXPECT_FALSE(App::g_isObserver);
    }
}

TEST_F(ModeDialogTest, OptionsStartFromTheOperatorsDefaultsAndOutlastEveryWayOut) {
    GoToSelect(false);
    // The default has to be in the store before the dialog opens, since opening is what turns it
    // into the player's preference.
    UMO::SetBool("DefaultShowPrisoner", false);
    Open("SingleStart");
    EXPECT_TRUE(IsOn("SuperChariot"));
    // The fallback is true, so false can only come from a stored value.
    EXPECT_FALSE(UMO::GetBool("PreferShowPrisoner", true));
    // Both options now differ from their defaults: the first goes from on to off, the second from
    // off to on. Reopening must show this pair and not the defaults again.
    Tap(FindNamed("SuperChariot"));
    Tap(FindNamed("ShowPrisoner"));

    const std::function<void()> waysOut[]{[this] { Back(); }, [this] { TapAt({20, 20}); },
                                          [this] { Tap(FindNamed("Close")); }};
    for (const auto& leave : waysOut) {
        leave();
        Step(0.3);
        ASSERT_FALSE(Find<ModeDialog>());
        Open("SingleStart");
        EXPECT_TRUE(!IsOn("SuperChariot") && IsOn("ShowPrisoner"));
    }
}

TEST_F(ModeDialogTest, TheItemRulesCloseOnlyOnceTheyHaveArrived) {
    GoToSelect(false);
    Open("SingleStart");
    Tap(FindNamed("ItemRule"));
    // The tap and Back both come before the sheet has arrived and must be ignored. After the Step,
    // the same kind of tap closes the sheet and leaves the dialog beneath it open.
    TapAt({600, 400});
    Back();
    Step(1);
    ASSERT_TRUE(Find<ItemRuleDialog>());
    SavePicture("ItemRuleDialog");

    Tap("Text:ItemRuleAnnihilation");
    Step(0.4);
    EXPECT_FALSE(Find<ItemRuleDialog>());
    EXPECT_TRUE(Find<ModeDialog>());
}

TEST_F(ModeDialogTest, OpeningTheItemRulesEndsOnceTheSheetHasGoneUpOrWithItsScene) {
    StubScene("SceneWelcome");
    GoToSelect(false);
    AwaitFree();
    int dismissals = 0;
    const Task<> rules = App::ShowItemRule(nullptr, [&] { ++dismissals; });
    Step(1);
    EXPECT_TRUE(rules.IsPending());
    Back();
    Step(0.2);
    // Back has been taken, but the sheet is still on its way out, so the task may not be done yet.
    EXPECT_TRUE(rules.IsPending() && Find<ItemRuleDialog>());
    // The dismissal's handler has run by the time an awaiting flow goes on.
    const Task<int> awaited = [](Task<> opened, const int* count) -> Task<int> {
        // The counter comes in as a parameter, which the coroutine's frame keeps; a capture would
        // be lost with the temporary lambda at the end of the statement. It is read after the
        // await, so it gives 1.
        co_await opened;
        co_return *count;
    }(rules, &dismissals);
    EXPECT_EQ(Await(awaited), 1);
    EXPECT_TRUE(rules.IsDone());
    EXPECT_FALSE(Find<ItemRuleDialog>());

    const Task<> leftOpen = App::ShowItemRule(nullptr, [&] { ++dismissals; });
    Step(1);
    GoToWelcome();
    // Leaving the scene cancels the task without running the handler, so the count stays at 1.
    EXPECT_TRUE(leftOpen.IsCancelled());
    EXPECT_EQ(dismissals, 1);
}

class ItemAdvertTest : public ModeDialogTest {
protected:
    ScriptedPhone phone;
};

TEST_F(ItemAdvertTest, GrantsUsesThatAreShownAndReported) {
    Web();
    StubScene("SceneWelcome");
    Launch();
    AwaitScene("SceneWelcome");
    App::SetItemRemain("DoNotDisturb", 2);
    // This is 2.5 hours ahead, so the pass is still running and its option shows the expiry.
    App::SetItemExpire("Annihilation", YUtil::CurrentTimeMillis() + 9'000'000);
    GoToSelect(false);
    Open("SingleStart");
    SavePicture("ModeDialog");
    EXPECT_TRUE(FindNamed("Annihilation")->isAncestorOf(FindLabel("Text:ItemExpire")));

    Tap(FindNamed("DoNotDisturb"));
    Answer("Text:RewardConfirmDoNotDisturb", true);
    AwaitFree();
    Frames(3);
    // Two uses were held before, so the reward added five. The report carries the new total of 7,
    // not the five.
    EXPECT_TRUE(Shows("×7"));
    const WebRequest report = Web().Last("Item.php");
    EXPECT_TRUE(report["json"].startsWith(R"({"DoNotDisturb":{"remain":7})"));
    EXPECT_FALSE(report.Has("consume"));
    EXPECT_EQ(Web().Count("Reward.php"), 1);
}

}  // namespace
