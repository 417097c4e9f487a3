#include <sys/stat.h>

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

#include "app/termination.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/folders.h"
#include "engine/core/frame_loop.h"
#include "engine/device/deep_links.h"
#include "engine/device/preferences.h"
#include "engine/engine.h"
#include "engine/scene/navigator.h"
#include "engine/view/display.h"
#include "engine/view/screen.h"
#include "foundation/config/config.h"
#include "foundation/store/sqlite.h"
#include "platform/start_notice.h"
#include "shell/app.h"
#include "version.h"

namespace {

struct Options {
    std::optional<QString> configFile;
    QString dataFolder;
    QString link;
};

/// Answers --help, --version and mistakes itself, and needs no display for that.
Options ParseCommandLine(int argc, char** argv) {
    const QCoreApplication console(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Dark Chess: against the computer, for two on one device, or online.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"config", "A JSON object that is laid over the packaged configuration.", "FILE"});
    parser.addOption({"data-dir", "Where settings and records are kept.", "DIR", Folders::DefaultData()});
    parser.addPositionalArgument("LINK", "The link that a browser sign-in returns.", "[LINK]");
    parser.process(console);
    return {parser.isSet("config") ? std::optional(parser.value("config")) : std::nullopt, parser.value("data-dir"),
            parser.positionalArguments().value(0)};
}

/// Hands the link, or only a call to come forward, to a game that runs on the data folder. Needs no display.
DeepLinks::Claim HandOver(const QString& link, StartRefusal& why, int argc, char** argv) {
    const QCoreApplication console(argc, argv);
    return DeepLinks::ClaimDataFolder(link, why);
}

void Say(const QString& text) { std::fprintf(stderr, "darkchess: %s\n", qUtf8Printable(text)); }

/// Lays the file of --config over the packaged configuration. None when it can be, and there is none.
std::optional<StartRefusal> ReadConfiguration(const Options& options) {
    QString error, warning;
    if (!options.configFile) return std::nullopt;
    if (!Config::OverrideFromFile(*options.configFile, error, warning)) {
        return StartRefusal{StartRefusal::Subject::Configuration, {}, {.path = *options.configFile}, error};
    }
    if (!warning.isEmpty()) Say(warning);
    return std::nullopt;
}

/// Makes this process the one that runs on the data folder. None when it is; a link handed to the copy that is
/// already running ends the start well, in `isHandedOver`.
std::optional<StartRefusal> ClaimDataFolder(const Options& options, bool& isHandedOver, int argc, char** argv) {
    StartRefusal why;
    if (!Folders::UseData(options.dataFolder, why)) return why;
    switch (HandOver(options.link, why, argc, argv)) {
        case DeepLinks::Claim::Ours: break;
        case DeepLinks::Claim::HandedOver: isHandedOver = true; return std::nullopt;
        case DeepLinks::Claim::Refused:
        case DeepLinks::Claim::Unanswered: return why;
    }
    if (!Preferences::CanKeep(why)) return why;
    return std::nullopt;
}

/// The packaged files, the configuration among them. Needs no display.
bool MountAssets(int argc, char** argv) {
    const QCoreApplication console(argc, argv);
    return Assets::Mount();
}

/// Why the store of the data folder can't be opened, or nothing. Where no window can be opened, the start ends anyway,
/// and a store that is not there yet is not made for it.
std::optional<StoreFault> OpenStore(const DisplayCheck& display) {
    return display.whyNone ? SQLite::FaultOfStoreThere() : SQLite::GetInstance().OpenFault();
}

/// Qt would keep the templates that it compiles in a cache folder on disk and run them from there at the next start:
/// whoever could change or swap a file there would have the game run code of their own. They are compiled anew at
/// each start instead, from the packaged file beside the program, which costs little.
void CompileTemplatesFromThePackageOnly() { qputenv("QML_DISABLE_DISK_CACHE", "1"); }

int Fail(const QString& reason) {
    Say(reason);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // All that the program makes is the user's alone, whatever the umask lets the group or others have: what Qt makes
    // for it too.
    umask(S_IRWXG | S_IRWXO);
    QCoreApplication::setApplicationName("darkchess");
    QCoreApplication::setApplicationVersion(kDarkChessVersion);
    Engine::PrepareProcess();

    const Options options = ParseCommandLine(argc, argv);
    if (!MountAssets(argc, argv)) return Fail("darkchess.rcc is missing beside the program");
    bool isHandedOver = false;
    std::optional<StartRefusal> refusal = ReadConfiguration(options);
    if (!refusal) refusal = ClaimDataFolder(options, isHandedOver, argc, argv);
    if (isHandedOver) return EXIT_SUCCESS;
    const DisplayCheck display = CheckDisplay();
    // Only the copy that holds the folder opens the store; one that can't be opened refuses the start as the folder
    // does.
    const std::optional<StoreFault> fault = refusal ? std::nullopt : OpenStore(display);
    if (refusal || fault) {
        // A refused start keeps no hold on the data folder, from before it says why, so that the next start meets the
        // same cause rather than a copy that does not answer, and serves once the way out is followed while this
        // message is still open.
        DeepLinks::LetGo();
        Say(refusal ? refusal->Line() : fault->Line());
        if (!display.isSeen) return EXIT_FAILURE;
        // Where someone can see a window, it is told there too, for a player who sees no terminal. Nothing of the data
        // folder is used then.
        Folders::UseNone();
        if (refusal) Global::RefuseStart(*refusal);
    } else if (display.whyNone) {
        return Fail(*display.whyNone);
    }
    const QGuiApplication application(argc, argv);
    EndDisplayCheck();

    QuitOnTerminationSignals();
    CompileTemplatesFromThePackageOnly();
    const Engine engine;
    if (!refusal && !fault) DeepLinks::Instance().Listen();
    Screen::Instance().setTitle("Dark Chess");
    Screen::Instance().setIcon(QPixmap::fromImage(Sprite("logo/icon").Render({128, 128})));
    App::InitializeDelegate();
    Navigator::Instance().Replace("SceneSplash");
    Screen::Instance().Open();
    EndWithWindow(Screen::Instance());
    FrameLoop::Instance().Run();
    const int exitCode = QGuiApplication::exec();
    // The window may also be closed from its title bar, while it tells why the game can't start.
    return refusal || fault ? EXIT_FAILURE : exitCode;
}
