/*
 * Runs the engine inside a test: the constructor prepares the process, the application and the
 * engine, and the destructor takes them down again. Frames is what moves game time: it delivers
 * pending events, steps the frame loop and then lays out the visible items. Input and waiting go
 * through it, so their effects have been processed when the call returns. Screen objects are made
 * from QML text and looked up from the topmost down.
 */
#include "support/rig.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QQmlComponent>
#include <QTest>
#include <QThread>

#include "engine/core/clock.h"
#include "engine/core/folders.h"
#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/device/open_url.h"
#include "engine/view/screen.h"
#include "support/layout_faults.h"
#include "support/log_watch.h"
#include "support/stand_in_page.h"

namespace {

using namespace std::chrono_literals;

/// A peer that stalls on purpose must not stop game time for ever.
constexpr auto kLongestHold = 10s;
/// A peer on this thread answers within a few passes of the event loop; only one on another thread is worth a sleep.
constexpr int kPassesWithoutRest = 8;

class BlankScene : public SceneEntryPoint {
    Q_OBJECT

public:
    Task<> OnInitialize(std::any /*data*/, ProgressSink /*progress*/) override { return {}; }
    Task<> OnEnter() override { return {}; }
    Task<> OnExit() override { return {}; }
    Task<> OnFinalize() override { return {}; }
};

REGISTER_QML_TYPE(BlankScene);

/// Drawing every frame would make a minute of game time cost seconds. Pictures are drawn when they are asked for.
class DrawingBlock : public QObject {
    bool eventFilter(QObject* /*window*/, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

/// Lays out rows and columns, which drawing would have done.
void Polish(QQuickItem* item) {
    // Children come before their parent, so that a layout is polished after the items in it. A
    // hidden item is skipped with everything under it.
    if (!item->isVisible()) return;
    for (QQuickItem* child : item->childItems()) Polish(child);
    item->ensurePolished();
}

QByteArray WithImports(const QString& qml) { return ("import QtQuick\nimport DarkChess\n" + qml).toUtf8(); }

// Screen points count y upwards from the bottom edge, window events downwards from the top: in a
// window 750 high, y 700 becomes 50.
QPoint ToWindow(QPointF screen) { return QPointF(screen.x(), Screen::Instance().height() - screen.y()).toPoint(); }

void CollectVisible(QQuickItem* item, QList<Node*>& nodes) {
    if (!item->isVisible()) return;
    if (auto* node = qobject_cast<Node*>(item)) nodes += node;
    // Siblings are visited by rising z, and a multimap keeps those of equal z in the order they
    // were added, as Qt Quick stacks them. Topmost relies on this order when it searches from the
    // back.
    std::multimap<qreal, QQuickItem*> byDepth;
    for (QQuickItem* child : item->childItems()) byDepth.emplace(child->z(), child);
    for (const auto& [depth, child] : byDepth) CollectVisible(child, nodes);
}

Node* Topmost(const std::function<bool(Node*)>& matches) {
    const QList<Node*> nodes = Rig::VisibleNodes();
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : *found;
}

}  // namespace

Rig::Rig() {
    if (!s_isOnDisplay) {
        // The platform has to be chosen before the application is constructed, because Qt loads
        // its platform plugin then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QML_DISABLE_DISK_CACHE", "1");
    }
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("XDG_RUNTIME_DIR", m_DataFolder.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    const QString locale = qEnvironmentVariable("DARKCHESS_LOCALE");
    if (!locale.isEmpty()) qputenv("LANGUAGE", QLocale(locale).name().toUtf8());
    LogWatch::Install();
    Engine::PrepareProcess();

    // QGuiApplication keeps referring to argc and argv, so they must outlive it.
    static int argc = 1;
    static char name[] = "darkchess_tests";
    static char* argv[] = {name, nullptr};
    m_Application = std::make_unique<QGuiApplication>(argc, argv);
    if (!Assets::Mount() || !Folders::UseData(m_DataFolder.path())) throw std::runtime_error("The rig can't start");

    m_Engine = std::make_unique<Engine>();
    SetURLOpener([this](const QString& url) { m_OpenedURLs += url; });
    StandInPage::Install();
    Random::Seed(1);
    Clock::Set(QDateTime({2026, 3, 14}, {12, 0}));
    m_DrawingBlock = std::make_unique<DrawingBlock>();
    Screen::Instance().installEventFilter(m_DrawingBlock.get());
    if (!locale.isEmpty()) Localization::Instance().SelectLocale(locale);
    if (const QStringList size = qEnvironmentVariable("DARKCHESS_SIZE").split('x'); size.size() == 2) {
        Screen::Instance().resize(size[0].toInt(), size[1].toInt());
    }
    Screen::Instance().show();
    DeliverEvents();
}

Rig::~Rig() {
    // The holds go first, since they may refer to members of a derived fixture, which are already
    // destroyed by now. The engine goes before the application that its Qt objects depend on.
    m_Holds.clear();
    m_DrawingBlock.reset();
    m_Engine.reset();
    m_Application.reset();
}

void Rig::DeliverEvents() {
    const QDeadlineTimer deadline(kLongestHold);
    for (int pass = 0;; ++pass) {
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents doesn't carry out deleteLater, so those
        // deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Without holds, one pass is enough. While a hold is busy, passes 0 to 7 follow one
        // another at once and later ones after 100 microseconds, until it lets go or the deadline
        // ends the wait.
        if (deadline.hasExpired() || std::ranges::none_of(m_Holds, [](const auto& isBusy) { return isBusy(); })) return;
        if (pass >= kPassesWithoutRest) QThread::usleep(100);
    }
}

void Rig::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        DeliverEvents();
        FrameLoop::Instance().Step(kFrame);
        Polish(Screen::Instance().contentItem());
    }
}

// Part of a frame counts as a whole one: 0.11 s is 6.6 frames and takes 7. The small subtraction
// keeps a rounding error just above 6 from costing a seventh.
void Rig::Step(double seconds) { Frames(qCeil(seconds / kFrame - 1e-6)); }

bool Rig::Until(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds takes no game time.
    for (int frames = qCeil(seconds / kFrame); frames > 0 && !condition(); --frames) Frames(1);
    return condition();
}

bool Rig::UntilReal(const std::function<bool()>& condition, double seconds) {
    const QDeadlineTimer deadline(qRound64(seconds * 1000));
    while (!condition() && !deadline.hasExpired()) {
        Frames(1);
        QThread::msleep(4);
    }
    return condition();
}

Node* Rig::OpenBlankScene() {
    // The parent is given explicitly, because Make without one looks for the canvas and, finding
    // none, would call back here.
    Make("SceneRoot { BlankScene {} }", Screen::Instance().SceneRoot());
    return Navigator::Instance().Find("MainCamera/Canvas/ResolutionMask");
}

Node* Rig::Make(const QString& qml, Node* parent) {
    if (!parent) parent = Navigator::Instance().Find("MainCamera/Canvas/ResolutionMask");
    if (!parent) parent = OpenBlankScene();
    QQmlComponent source(&Engine::Qml());
    source.setData(WithImports(qml), QUrl("qrc:/test.qml"));
    Node* node = source.isReady() ? Instantiate(&source, parent) : nullptr;
    if (!node) throw std::runtime_error(source.errorString().toStdString());
    return node;
}

void Rig::ProvideTemplate(const QString& key, const QString& qml) {
    // A folder for each, because Qt remembers what it found in a folder and in a file.
    QTemporaryDir folder(m_DataFolder.filePath("template"));
    // The file must outlive this function, as the catalogue gets only its address. It lies in the
    // rig's data folder and is removed with that.
    folder.setAutoRemove(false);
    QFile file(folder.filePath(key + ".qml"));
    if (!file.open(QFile::WriteOnly) || file.write(WithImports(qml)) < 0) throw std::runtime_error("No room for QML");
    Assets::Provide(key, QUrl::fromLocalFile(file.fileName()));
}

void Rig::Tap(const QString& text) {
    const Label* label = FindLabel(text);
    if (!label) throw std::runtime_error("Nothing on screen says " + text.toStdString());
    Tap(label);
}

void Rig::TapAt(QPointF screen) {
    Press(screen);
    Release(screen);
}

void Rig::Press(QPointF screen) {
    QTest::mousePress(&Screen::Instance(), Qt::LeftButton, {}, ToWindow(screen));
    Frames(1);
}

void Rig::Release(QPointF screen) {
    QTest::mouseRelease(&Screen::Instance(), Qt::LeftButton, {}, ToWindow(screen));
    Frames(1);
}

void Rig::Drag(QPointF fromScreen, QPointF toScreen) {
    constexpr int kMoves = 10;
    Press(fromScreen);
    for (int move = 1; move <= kMoves; ++move) {
        // Ten even steps, the last exactly on the target: a drag from 0 to 200 passes 20, 40 and
        // so on.
        QTest::mouseMove(&Screen::Instance(), ToWindow(fromScreen + (toScreen - fromScreen) * move / kMoves));
        Frames(1);
    }
    Release(toScreen);
}

void Rig::Key(Qt::Key key) {
    QTest::keyClick(&Screen::Instance(), key);
    Frames(1);
}

void Rig::Type(const QString& text) {
    for (const QChar character : text) {
        // Qt's codes for letters and digits equal their upper-case characters, so "a" is sent as
        // Key_A with the text "a".
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &Screen::Instance(), key, QString(character), {});
        Frames(1);
    }
}

void Rig::Resize(QSize pixels) {
    Screen::Instance().resize(pixels);
    Frames(3);
}

QList<Node*> Rig::VisibleNodes() {
    QList<Node*> nodes;
    CollectVisible(Screen::Instance().SceneRoot(), nodes);
    return nodes;
}

Node* Rig::FindNamed(const QString& name) {
    return Topmost([&](const Node* node) { return node->objectName() == name; });
}

Label* Rig::FindLabel(const QString& text) {
    return static_cast<Label*>(Topmost([&](Node* node) {
        const auto* label = qobject_cast<Label*>(node);
        return label && (label->Text() == text || label->Binding().ToString() == text);
    }));
}

void Rig::DrawEveryFrame() {
    m_DrawingBlock.reset();
    // Update requests were swallowed until now, so a fresh one is needed to start drawing.
    Screen::Instance().requestUpdate();
}

QImage Rig::Grab() { return Screen::Instance().grabWindow(); }

void Rig::SavePicture(const QString& name) {
    const QString folder = qEnvironmentVariable("DARKCHESS_SHOTS");
    if (folder.isEmpty() || !QDir().mkpath(folder)) return;
    Grab().save(folder + '/' + name + ".png");

    const QStringList faults = LayoutFaults();
    QFile list(folder + '/' + name + ".txt");
    // A list from an earlier run must not remain when the screen has no faults now.
    list.remove();
    if (!faults.isEmpty() && list.open(QFile::WriteOnly)) list.write((faults.join('\n') + '\n').toUtf8());
}

void Rig::AllowWarning(const QString& part) { LogWatch::Allow(part); }

QStringList Rig::LogLines() { return LogWatch::Lines(); }

#include "rig.moc"
