#include "engine/engine.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QSurfaceFormat>

#include "engine/core/frame_loop.h"
#include "engine/scene/navigator.h"
#include "engine/tween/tween.h"
#include "engine/view/screen.h"
#include "engine/web/browser_page.h"

namespace {

Engine* s_Instance = nullptr;

bool HasGraphicsCard() { return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty(); }

}  // namespace

void Engine::PrepareProcess() {
    // The frame loop paces the drawing and drives the animations, which only the basic render loop allows.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    qputenv("QSG_NO_VSYNC", "1");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");

    // Without a graphics card OpenGL is emulated, and then Qt's own renderer, which redraws only what changed, does the
    // same work with a fraction of the time and memory.
    if (!HasGraphicsCard() && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");

    // The web view draws through the window's OpenGL when the window has any, and then shares its context. A window
    // drawn in software has the browser draw in software too: a shared context would load the whole OpenGL stack
    // for nothing, at start, which costs a third of the program's memory, so the browser's warnings that it has
    // none are dropped instead. Its sandbox refuses to start as root.
    const bool drawsWithOpenGL = qgetenv("QT_QUICK_BACKEND") != "software";
    if (drawsWithOpenGL) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    BrowserPage::DropModuleWarnings(!drawsWithOpenGL);
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

Engine::Engine() {
    assert(!s_Instance);
    s_Instance = this;
    QmlTypes::RegisterClasses();
    Assets::IndexTemplates();

    m_Loop = std::make_unique<FrameLoop>();
    m_Qml = std::make_unique<QQmlEngine>();
    m_Screen = std::make_unique<Screen>();
    m_Navigator = std::make_unique<Navigator>();

    connect(m_Loop.get(), &FrameLoop::Update, &Component::UpdateAll);
    connect(m_Loop.get(), &FrameLoop::Animate, &Tween::AdvanceAll);
    connect(m_Loop.get(), &FrameLoop::LateUpdate, &Component::LateUpdateAll);
    connect(m_Loop.get(), &FrameLoop::FrameEnded, this, &Engine::DeleteDoomed);
}

Engine::~Engine() {
    emit ApplicationQuit();
    detail::Flow::CancelAll();
    Destroy(m_Screen->SceneRoot());
    Destroy(m_Screen->PersistentRoot());
    Tween::KillAll();
    m_Navigator.reset();
    DeleteDoomed();
    // Children are services that hold sockets or devices; they go while the loop and the window still exist.
    qDeleteAll(QObjectList(children()));
    m_Screen.reset();
    m_Qml.reset();
    m_Loop.reset();
    s_Instance = nullptr;
}

Engine& Engine::Instance() {
    assert(s_Instance);
    return *s_Instance;
}

QQmlEngine& Engine::Qml() { return *Instance().m_Qml; }

void Engine::DeleteAfterFrame(QObject* object) { Instance().m_Doomed += object; }

void Engine::Quit(int exitCode) {
    QMetaObject::invokeMethod(qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void Engine::DeleteDoomed() {
    while (!m_Doomed.isEmpty()) delete m_Doomed.takeFirst().data();
}
