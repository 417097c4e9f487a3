// `scenarios NAME` puts the client through one situation in a real window and prints "figure value" lines.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

// Valgrind is for counting instructions by hand; the bench runs without it.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "cpu_meter.h"
#include "engine/core/frame_loop.h"
#include "engine/view/screen.h"
#include "support/lobby_rig.h"

namespace {

void Print(const char* figure, double value) {
    std::printf("%s %.1f\n", figure, value);
    std::fflush(stdout);
}

double ResidentMegabytes() {
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// While it lives every frame is drawn at once, and timed from the end of the one before: input, game and drawing.
class FrameTimes : public QObject {
public:
    FrameTimes() {
        m_Stopwatch.start();
        connect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, this, [this] {
            QEvent draw(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&Screen::Instance(), &draw);
            m_Milliseconds.push_back(static_cast<double>(m_Stopwatch.nsecsElapsed()) / 1e6);
            m_Stopwatch.restart();
        });
    }

    void Report(const std::string& name) {
        std::ranges::sort(m_Milliseconds);
        Print((name + "_p99").c_str(), m_Milliseconds[m_Milliseconds.size() * 99 / 100]);
        Print((name + "_worst").c_str(), m_Milliseconds.back());
    }

private:
    QElapsedTimer m_Stopwatch;
    std::vector<double> m_Milliseconds;
};

class Scenarios : public LobbyRig {
public:
    /// Ends when the welcome scene would take a tap.
    void Welcome() {
        DrawEveryFrame();
        Launch();
        RunInRealTime([] { return SceneName() == "SceneWelcome" && !Scene()->IsSceneBusy(); });
        Print("ready", 1);
    }

    void Game() {
        WalkToTheTable();
        FrameTimes frames;
        PlayGame();
        Step(3);
        frames.Report("game");
        Print("memory", ResidentMegabytes());
    }

    void Waiting() {
        WalkToTheTable();
        const DCPoint own = AwaitOwnPiece();
        const QImage before = Grab();
        const QRect square = QRect(Screen::Instance().width() / 2 - 412 + 118 * own.col - 53, 0, 106, before.height());
        Press(ScreenPoint(own));
        Release(ScreenPoint(own));
        int frames = 1;
        for (; Grab().copy(square) == before.copy(square) && frames < 60; ++frames) Frames(1);
        Print("selection", frames);

        Step(3);
        // Waits as a player would, until the bench has measured it and closes the input.
        const CpuMeter meter;
        RunInRealTime([] { return false; });
    }

    /// A fixed number of frames at the waiting table, each drawn as the window asks, for counting instructions with
    /// `valgrind --tool=callgrind --instr-atstart=no scenarios frames`. With $DARKCHESS_SHOTS it keeps a picture of
    /// each of the frames before, which two builds must draw alike.
    void CountFrames() {
        constexpr int kPictures = 40;
        constexpr int kCounted = 600;
        WalkToTheTable();
        TapAt(ScreenPoint(AwaitOwnPiece()));
        Step(3);
        for (int frame = 0; frame < kPictures; ++frame) {
            Rig::Frames(1);
            SavePicture(QString("waiting_%1").arg(frame, 2, 10, QChar('0')));
        }
        CALLGRIND_START_INSTRUMENTATION;
        Rig::Frames(kCounted);
        CALLGRIND_STOP_INSTRUMENTATION;
        Print("frames", kCounted);
    }

    /// The opening turns of a game, every frame drawn as in `game`, for counting instructions as `frames` does. With
    /// $DARKCHESS_SHOTS it keeps a picture of every fourth frame instead, which two builds must draw alike.
    void CountGameFrames() {
        constexpr int kTurns = 8;
        WalkToTheTable();
        const bool isPictured = qEnvironmentVariableIsSet("DARKCHESS_SHOTS");
        int frames = 0;
        const FrameTimes times;
        const QMetaObject::Connection counter = QObject::connect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, [&] {
            if (isPictured && frames % 4 == 0) SavePicture(QString("game_%1").arg(frames, 4, 10, QChar('0')));
            ++frames;
        });
        CALLGRIND_START_INSTRUMENTATION;
        for (int turn = 0; turn < kTurns && AwaitTurn(); ++turn) PlayTurn();
        CALLGRIND_STOP_INSTRUMENTATION;
        QObject::disconnect(counter);
        Print("frames", frames);
    }

    /// Draws now and then only, or it would take an hour.
    void HundredGames() {
        OpenSingle(GameMode::Normal);
        for (int game = 1; game <= 100; ++game) {
            PlayGame();
            Grab();
            NextGame();
            if (game == 10) Print("memory_10", ResidentMegabytes());
        }
        Print("memory_100", ResidentMegabytes());
    }

    void Scroll() {
        constexpr int kTables = 5000;
        QList<ServerTable> tables;
        for (int id = 1; id <= kTables; ++id) tables += {.id = id, .seats = {kRivalID, kCarolID}, .mode = id % 3};
        OpenLobby(tables, kTables);
        DrawEveryFrame();
        std::ignore = UntilReal([] { return false; }, 0.5);
        FrameTimes frames;
        for (int drag = 0; drag < 100; ++drag) Drag({667, 150}, {667, 600});
        frames.Report("scroll");
    }

private:
    void TestBody() override {}

    /// By the scenes that a player passes, so that their memory counts.
    void WalkToTheTable() {
        DrawEveryFrame();
        Launch();
        AwaitScene("SceneWelcome");
        Grab();
        GoToSelect(false);
        Grab();
        OpenSingle(GameMode::Normal);
        Grab();
    }

    DCPoint AwaitOwnPiece() {
        while (AwaitTurn()) {
            const DCCore& core = *Table()->Core();
            for (const DCPoint square : kSquares) {
                const auto& piece = core.GetBoard()[square];
                if (piece && piece->IsFaceUp() && piece->Color == core.GetPlayer(0).Color) return Step(3), square;
            }
            PlayTurn();
        }
        throw std::runtime_error("The game ended before the player had a piece");
    }

    static void RunInRealTime(const std::function<bool()>& isOver) {
        QEventLoop loop;
        QObject::connect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, &loop, [&] {
            if (isOver()) loop.quit();
        });
        FrameLoop::Instance().Run();
        loop.exec();
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, void (Scenarios::*)()> scenarios{{"welcome", &Scenarios::Welcome},
                                                                 {"game", &Scenarios::Game},
                                                                 {"waiting", &Scenarios::Waiting},
                                                                 {"hundred", &Scenarios::HundredGames},
                                                                 {"scroll", &Scenarios::Scroll},
                                                                 {"frames", &Scenarios::CountFrames},
                                                                 {"game_frames", &Scenarios::CountGameFrames}};
    if (argc != 2 || !scenarios.contains(argv[1])) return EXIT_FAILURE;
    // The window draws in the frame that asked for it, so that a count of frames is a count of pictures.
    if (std::string_view(argv[1]) == "frames") qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    Rig::s_isOnDisplay = true;
    (Scenarios().*scenarios.at(argv[1]))();
}
