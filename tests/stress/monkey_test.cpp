// Random taps, keys and resizes through the whole program. $MONKEY_SEED and $MONKEY_EVENTS make a longer run.

#include <set>

#include "engine/controls/input_field.h"
#include "engine/core/random.h"
#include "engine/view/screen.h"
#include "foundation/popup/base_alert.h"
#include "foundation/popup/progress.h"
#include "support/deployment_rig.h"
#include "support/dialog_rig.h"

namespace {

int Setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

bool Chance(double share) { return Random::Range(0.0, 1.0) < share; }

/// Where the monkey's random numbers start, and how many events it makes. $MONKEY_SEED and $MONKEY_EVENTS replace both.
struct Walk {
    int seed = 1;
    int events = 400;
    /// The build whose walk this is.
    bool isSanitized = false;

    friend void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.events << " events from " << walk.seed; }
};

class Monkey : public DeploymentRig {
protected:
    void Run(bool isDeployed, Walk walk = {}) {
        constexpr int kEventsBetweenChecks = 50;
        AllowWarning("[YLib]");
        Random::Seed(Setting("MONKEY_SEED", walk.seed));
        DialogRig::OfferFile("P1 1 1\n1\n");
        if (isDeployed) Deploy();
        WebFailureRate = 0.1;
        Launch();

        for (int event = 1, events = Setting("MONKEY_EVENTS", walk.events); event <= events && !HasFailure(); ++event) {
            Act();
            if (isDeployed) DisturbPeers();
            Step(Chance(0.4) ? Random::Range(0.2, 0.6) : 0);
            NoteScreens();
            if (event % kEventsBetweenChecks != 0) continue;
            if (isDeployed) ResumePeers();
            ASSERT_TRUE(ComesFree()) << "stuck in " << SceneName().toStdString() << " after event " << event;
            Grab();
            if (isDeployed && SceneName() == "SceneSelect" && Chance(0.3)) ShortcutToLobby();
        }
        for (const std::string& screen : m_Seen) std::printf("seen: %s\n", screen.c_str());
    }

private:
    void Act() {
        const double roll = Random::Range(0.0, 1.0);
        if (roll < 0.72) return TapControl();
        if (roll < 0.86) return Table() ? TapSquare(kSquares[Random::Range(0, kSquareCount)]) : TapAt(AnyPoint());
        if (roll < 0.89) return Drag(AnyPoint(), AnyPoint());
        if (roll < 0.94) return Type("Ab12" + QString::number(Random::Range(0, 10000)));
        if (roll < 0.96) return Key(Chance(0.5) ? Qt::Key_Return : Qt::Key_Backspace);
        if (roll < 0.99) return Back();
        Resize({Random::Range(480, 1400), Random::Range(300, 900)});
    }

    static QPointF AnyPoint() {
        return QPointF(Random::Range(0, Screen::Instance().width()), Random::Range(1, Screen::Instance().height()));
    }

    /// Mostly one of the top popup's, since the others lie behind its mask.
    void TapControl() {
        const BaseAlert* popup = Find<BaseAlert>();
        QList<Node*> controls = popup && Chance(0.9) ? popup->View()->Subtree() : VisibleNodes();
        const QRectF window = QRectF({}, Screen::Instance().size()).adjusted(1, 1, -1, -1);
        controls.removeIf([&](Node* node) {
            const bool isControl = node->CatchesPointer() || qobject_cast<InputField*>(node);
            return !isControl || !node->isVisible() || !window.contains(node->ScreenRect().center());
        });
        if (controls.isEmpty()) return;
        Node* control = controls[Random::Range(0, static_cast<int>(controls.size()))];
        const bool isInput = qobject_cast<InputField*>(control);
        Tap(control);
        if (isInput) Type("Abcd1234");
    }

    /// By chance alone the monkey would seldom get that far.
    void ShortcutToLobby() {
        if (Server().IsConnected()) return;
        UMOServer::Player.clear();
        SignIn();
        UMOServer::LoginServer(Server().URL());
    }

    void DisturbPeers() {
        if (Chance(0.005)) Web().Stall();
        if (Chance(0.005)) Server().Stall();
        if (Chance(0.1)) ResumePeers();
        if (!Server().IsConnected()) return;
        if (Chance(0.03)) SendSurprise();
        if (Chance(0.005)) Server().SendRubbish();
        if (Chance(0.005)) Chance(0.5) ? Server().Drop() : Server().Close();
    }

    void ResumePeers() {
        Web().Resume();
        Server().Resume();
    }

    /// A patient player waits, and answers what is asked. Then no overlay and no busy flag may be left.
    bool ComesFree() {
        const auto isFree = [] { return !Navigator::Instance().IsChanging() && !Scene()->IsSceneBusy(); };
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (Until(isFree, 1)) return !Find<Progress>();
            const BaseAlert* popup = Find<BaseAlert>();
            if (popup && popup != Find<Progress>()) popup->IsCancelable() ? Back() : TapControl();
        }
        SavePicture("MonkeyStuck");
        return false;
    }

    void NoteScreens() {
        for (const Component* component : Component::FindAll<Component>()) {
            const std::string name = component->metaObject()->className();
            if (name.ends_with("Dialog") || name.ends_with("Panel") || name.ends_with("Manager")) m_Seen.insert(name);
        }
        if (Table()) m_Seen.insert(Table()->IsSingle ? "a table on the device" : "a table on line");
    }

    std::set<std::string> m_Seen;
};

TEST_F(Monkey, OfflineThePlayerCanAlwaysActAgain) { Run(false); }

TEST_F(Monkey, BeforeFailingPeersThePlayerCanAlwaysActAgain) { Run(true); }

/// Walks that once ended stuck. The program draws from the monkey's random numbers too, and a build for developers
/// draws more of them (each web form carries one more enciphered field), so a seed walks one way in the sanitizer
/// build and another in the optimized one. Each is kept with the build it failed in.
class KeptWalk : public Monkey, public testing::WithParamInterface<Walk> {};

TEST_P(KeptWalk, BeforeFailingPeersThePlayerCanAlwaysActAgain) {
    if (GetParam().isSanitized != DARKCHESS_SANITIZED) GTEST_SKIP() << "In this build the seed walks elsewhere";
    Run(true, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Monkey, KeptWalk,
                         testing::Values(
                             // A broken board sends the player to the lobby, which tells of it before it has
                             // started, and Back could not close the message.
                             Walk{.seed = 11280, .events = 4300, .isSanitized = true}),
                         [](const testing::TestParamInfo<Walk>& walk) {
                             return "Seed" + std::to_string(walk.param.seed);
                         });

}  // namespace
