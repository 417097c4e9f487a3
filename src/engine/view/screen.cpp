/*
 * Runs the game's window: its size and place on the display, the scale from canvas units to
 * pixels, and the signals for focus, pause and resizing. Opening works with a guessed frame, which
 * the first exposure replaces by the real one. Size and display changes lead to a new scale, while
 * key presses and the end of a resize are settled when a frame ends.
 */
#include "engine/view/screen.h"

#include <QKeyEvent>
#include <QScreen>

#include "engine/core/frame_loop.h"
#include "engine/view/node.h"
#include "engine/view/texture_node.h"

namespace {

/// Seconds that the size must hold for a resize to be over.
constexpr double kResizePause = 0.2;

/// A window manager tells its frame only once it has framed the window. Until then assume a title bar and borders a
/// little larger than most draw: a window that opens a few pixels small is better than one whose edge is off screen.
constexpr QMargins kTypicalFrame{6, 36, 6, 6};

Screen* s_Instance = nullptr;

}  // namespace

// Both root nodes are made before the instance is set, so Node's constructor must not call
// Instance().
Screen::Screen() : m_SceneRoot(new Node(contentItem())), m_PersistentRoot(new Node(contentItem())) {
    s_Instance = this;
    setColor(Qt::black);
    setMinimumSize(kSmallestWindow);
    resize(kReferenceCanvas.toSize());
    // Called by hand, because the resize above came before the connections below.
    Refit();

    connect(this, &QWindow::widthChanged, this, &Screen::Refit);
    connect(this, &QWindow::heightChanged, this, &Screen::Refit);
    connect(this, &QWindow::screenChanged, this, &Screen::Refit);
    connect(this, &QWindow::activeChanged, this, [this] { emit ApplicationFocus(isActive()); });
    connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        const bool isPaused = state == Qt::WindowMinimized;
        // Only going into or out of minimized counts; from normal to maximized nothing is sent.
        if (std::exchange(m_isPaused, isPaused) != isPaused) emit ApplicationPause(isPaused);
    });
    connect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, this, &Screen::EndFrame);
    // With a threaded render loop this signal comes from the render thread while the GUI thread
    // waits. A queued call would run only after that moment.
    connect(this, &QQuickWindow::afterSynchronizing, this, &TextureNode::SettleAll, Qt::DirectConnection);
}

Screen::~Screen() { s_Instance = nullptr; }

Screen& Screen::Instance() {
    assert(s_Instance);
    return *s_Instance;
}

qreal Screen::RefreshRate() const { return screen()->refreshRate(); }

Orientation Screen::CurrentOrientation() const {
    switch (screen()->orientation()) {
        case Qt::PortraitOrientation: return Orientation::Portrait;
        case Qt::InvertedPortraitOrientation: return Orientation::PortraitUpsideDown;
        case Qt::InvertedLandscapeOrientation: return Orientation::LandscapeRight;
        default: return Orientation::LandscapeLeft;
    }
}

// With y up, the rectangle starts at the bottom margin, and its `top()` is the lower edge.
QRectF Screen::SafeArea() const {
    return {QPointF(m_UnsafeMargins.left(), m_UnsafeMargins.bottom()), QSizeF(size()).shrunkBy(m_UnsafeMargins)};
}

QRect FitWindow(const QRect& available, const QMargins& frame) {
    const QSize canvas = kReferenceCanvas.toSize();
    // The smallest size is applied last and wins, even where the display has less room than that.
    const QSize size = canvas.scaled(available.size().shrunkBy(frame), Qt::KeepAspectRatio)
                           .boundedTo(canvas)
                           .expandedTo(kSmallestWindow);
    const QSize outer = size.grownBy(frame);
    // Centres the framed window. In an area of 1920 by 1040, a window of 1600 by 900 with the
    // typical frame is 1612 by 942 outside, so its corner is (154, 49) and its content starts at
    // (160, 85). One that is too large starts at the area's corner, which keeps the title bar in
    // reach.
    const QPoint corner(std::max(0, available.width() - outer.width()) / 2,
                        std::max(0, available.height() - outer.height()) / 2);
    return {available.topLeft() + corner + QPoint(frame.left(), frame.top()), size};
}

void Screen::Open() {
    // Set before the window shows, since the first exposure compares it with the real frame.
    m_GuessedFrame = kTypicalFrame;
    setGeometry(FitWindow(screen()->availableGeometry(), kTypicalFrame));
    show();
}

void Screen::BringForward() {
    // Clears only the minimized state, so a maximized window comes back maximized.
    setWindowStates(windowStates() & ~Qt::WindowMinimized);
    show();
    raise();
    requestActivate();
}

bool Screen::event(QEvent* event) {
    if (event->type() == QEvent::Expose && isExposed()) CorrectFrame();
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const auto key = static_cast<Qt::Key>(press->key());
        // Noted before the event is passed on, so a press counts even if an item then takes it. A
        // held key counts once.
        if (!press->isAutoRepeat()) m_KeysDown += key == Qt::Key_Back ? Qt::Key_Escape : key;
    }
    return QQuickWindow::event(event);
}

void Screen::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    if (!isExposed()) return;
    // One resize alone only starts the pause; a second one within it counts as resizing. After a
    // quiet spell, resizes at 1.0 s and 1.1 s set the flag, and the first frame to end from 1.3 s
    // on reports the end.
    m_isResizing = Time::Unscaled() < m_fSettlesAt;
    m_fSettlesAt = Time::Unscaled() + kResizePause;
}

/// Once only: a user who then moves or resizes the window, or puts it back from minimized, keeps it as it is.
void Screen::CorrectFrame() {
    const std::optional<QMargins> guess = std::exchange(m_GuessedFrame, std::nullopt);
    if (guess && frameMargins() != *guess) setGeometry(FitWindow(screen()->availableGeometry(), frameMargins()));
}

void Screen::EndFrame() {
    m_KeysDown.clear();
    // The time is tested first, so the flag is cleared only once the pause is over.
    if (Time::Unscaled() >= m_fSettlesAt && std::exchange(m_isResizing, false)) emit ResizingEnded();
}

void Screen::Refit() {
    m_SceneRoot->setSize(size());
    // The smaller ratio lets the whole canvas fit: half its width and 0.6 of its height at a
    // device ratio of 2 give 0.5 * 2 = 1.
    const qreal scale =
        std::min(width() / kReferenceCanvas.width(), height() / kReferenceCanvas.height()) * devicePixelRatio();
    if (std::exchange(m_fPixelScale, scale) != scale) emit PixelScaleChanged();
}
