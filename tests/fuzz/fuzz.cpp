// libFuzzer's way into the running client, for everything that comes from outside. $FUZZ_TARGET chooses the door.

#include <QDir>
#include <QScopeGuard>

#include <cstdlib>

#include "engine/core/folders.h"
#include "engine/core/frame_loop.h"
#include "engine/device/deep_links.h"
#include "foundation/net/instruction_code.h"
#include "foundation/popup/alert_manager.h"
#include "foundation/popup/i_back.h"
#include "foundation/store/sqlite.h"
#include "panels/news/news_flow.h"
#include "platform/link/instruction_queues.h"
#include "platform/link/umo_server.h"
#include "platform/player/login_data.h"
#include "scenes/splash/broadcast.h"
#include "services/signin/sign_in_manager.h"
#include "support/deployment_rig.h"

namespace {

/// Refusing bad input with a log line is right. An exception that nobody handled is a find.
void AbortOnUnhandled(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtFatalMsg && !message.startsWith("Unhandled") && !message.startsWith("qrc:")) return;
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    std::abort();
}

class Doors : public DeploymentRig {
public:
    Doors() {
        qInstallMessageHandler(AbortOnUnhandled);
        // The client is never destroyed, nor is its data folder with it: libFuzzer ends the process with exit().
        s_DataFolder = Folders::Data();
        std::atexit([] { QDir(s_DataFolder).removeRecursively(); });
        Deploy();
        SignIn();
    }

    void Lobby(const QByteArray& input) {
        if (!Recover("SceneLobby")) Hurried([this] { GoToLobby(); });
        SendFrames(input);
    }

    void Table(const QByteArray& input) {
        if (!Recover("SceneGame")) Hurried([this] { OpenOnline(0); });
        SendFrames(input);
    }

    /// The first byte chooses the flow, and the rest is the reply to all that it asks.
    void WebFlow(const QByteArray& input) {
        static const QStringList kButtons{"Member", "Rank", "Exchange", "Online"};
        const qsizetype flow = input.isEmpty() ? 0 : static_cast<uchar>(input[0]) % (kButtons.size() + 3);
        const QByteArray body = input.mid(1);
        if (!Recover("SceneSelect")) Hurried([this] { GoToSelect(true); });
        Web().On("", WebReply{{.body = body}});
        if (flow < kButtons.size()) {
            if (const Node* button = FindNamed(kButtons[flow])) Tap(button);
        } else if (flow == kButtons.size()) {
            ShowNewsFlow();
        } else if (const auto reply = ParseJson(QString::fromUtf8(body))) {
            // An address in the input must not make the fuzzer go out on the network.
            Json members = *reply;
            if (members.is_object()) members.erase("wallpaper");
            flow == kButtons.size() + 1 ? UMO::FetchLoginData(members) : void(StoreBroadcast(members));
        }
        Leap(4);
    }

    /// A replay that fails must leave the store as it was.
    void Dump(const QByteArray& input) {
        SQLite& store = SQLite::GetInstance();
        static const QString sound = store.DumpDB().value();
        if (store.ReadDB(QString::fromUtf8(input).split('\n'))) {
            std::ignore = store.DumpDB();
            if (!store.EmptyDB() || !store.ReadDB(sound.split('\n'))) qFatal("The store can't be put back");
        }
        if (store.IsInTransaction() || store.DumpDB() != sound) qFatal("The store has changed");
    }

    /// The input is tried as a whole link, and as the JSON inside one.
    void Link(const QByteArray& input) {
        for (const QByteArray& link : {input, "darkchess://signin?" + input.toBase64().toPercentEncoding()}) {
            SignInManager::SignInOAuth({{"url", "https://example.com/signin"}, {"scheme", "darkchess"}},
                                       [](SignInManager::Result result, const auto&...) {
                                           if (result == SignInManager::Result::Success) qFatal("A forged sign-in");
                                       });
            emit DeepLinks::Instance().Activated(QString::fromUtf8(link));
            Leap(1);
        }
    }

private:
    static inline QString s_DataFolder;

    void TestBody() override {}

    /// Long frames, since the fuzzer is after inputs and not after animation.
    void Leap(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            FrameLoop::Instance().Step(0.3);
            Frames(1);
        }
    }

    /// Closes what the last input left open. False when the scene has to be entered anew.
    bool Recover(const QString& scene) {
        const auto isCovered = [] { return !AlertManager::isEmpty() || Find<IBack>(); };
        for (int attempt = 0; attempt < 8 && (isCovered() || Navigator::Instance().IsChanging()); ++attempt) {
            if (isCovered()) Back();
            Leap(1);
        }
        UMOServer::InstructionPoolLobby.clear();
        UMOServer::InstructionPoolGame.clear();
        UMOServer::InstructionPoolGameInstant.clear();
        if (SceneName() == scene && !isCovered() && !Scene()->IsSceneBusy()) return true;
        // A table that has sent the player back to the lobby can be sat at again over the same link, unless the
        // server has announced that it goes: then the link closes soon, and a table laid now would hear nothing.
        const bool isInLobby = SceneName() == "SceneLobby" && !isCovered() && !Scene()->IsSceneBusy();
        const bool isLinkUp = Server().IsConnected() && UMOServer::IsServerAlive;
        if (scene != "SceneLobby" && isInLobby && isLinkUp) return false;

        Server().Drop();
        UMOServer::Player.clear();
        Hurried([this] {
            Leap(2);
            std::ignore = Until([] { return !Navigator::Instance().IsChanging(); });
        });
        return false;
    }

    /// Entering a scene anew is no part of the input, and most of its cost is the transitions, frame by frame. So
    /// game time runs faster meanwhile; the input itself is always played at the usual speed.
    static void Hurried(const std::function<void()>& enter) {
        constexpr double kHurry = 20;
        const auto usualSpeed = qScopeGuard([] { Time::SetScale(1); });
        Time::SetScale(kHurry);
        enter();
    }

    /// One frame a line: its code in decimal, a space, and its payload with ";", "," and "|" for the separators.
    void SendFrames(const QByteArray& input) {
        constexpr int kMostFrames = 12;
        for (const QString& line : QString::fromUtf8(input).split('\n').mid(0, kMostFrames)) {
            if (!Server().IsConnected()) return;
            const int code = line.section(' ', 0, 0).toInt();
            const QString payload = line.section(' ', 1).replace(';', '\3').replace(',', '\2').replace('|', '\1');
            Server().SendText(code > 0 ? YUtilNetwork::InsBin2Text(code) + '\x1f' + payload : line);
            Leap(1);
        }
        Leap(2);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    using Door = void (Doors::*)(const QByteArray&);
    static const std::map<QString, Door> kDoors{{"lobby", &Doors::Lobby},
                                                {"table", &Doors::Table},
                                                {"web", &Doors::WebFlow},
                                                {"dump", &Doors::Dump},
                                                {"link", &Doors::Link}};
    static const Door door = kDoors.at(qEnvironmentVariable("FUZZ_TARGET"));
    static auto* client = new Doors;  // Never destroyed: libFuzzer ends the process from wherever it is.
    (client->*door)(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
