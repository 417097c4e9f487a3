#pragma once

#include <QQuickWindow>

#include <optional>

class Node;

/// The size that every template is laid out for, in canvas units.
inline constexpr QSizeF kReferenceCanvas{1334, 750};
/// No window is smaller, whatever its screen or the user's dragging.
inline constexpr QSize kSmallestWindow{480, 270};

/// Where the window goes on a screen whose free area is `available`, given the window manager's `frame`: the largest
/// size of the canvas's shape whose frame fits, at most the canvas and at least the smallest window, centred. The rect
/// leaves the frame out. Where the frame can't fit, its top left corner, and so the title bar, stays on the screen.
QRect FitWindow(const QRect& available, const QMargins& frame);

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// What the program asks of a screen that can turn. A desktop window records the wish and stays as the user has it.
struct RotationPolicy {
    Orientation setting = Orientation::AutoRotation;
    bool toPortrait = true;
    bool toPortraitUpsideDown = true;
    bool toLandscapeLeft = true;
    bool toLandscapeRight = true;
};

/// The window. `width()` and `height()` are the screen's size in pixels.
class Screen : public QQuickWindow {
    Q_OBJECT

public:
    Screen();
    ~Screen() override;
    static Screen& Instance();

    /// The parent of the scenes, as large as the window.
    Node* SceneRoot() const { return m_SceneRoot; }
    /// The parent of what outlives the scenes.
    Node* PersistentRoot() const { return m_PersistentRoot; }

    /// Device pixels per canvas unit.
    qreal PixelScale() const { return m_fPixelScale; }
    /// The size has changed more than once just now, as when the user drags an edge.
    bool IsResizing() const { return m_isResizing; }
    qreal RefreshRate() const;
    Orientation CurrentOrientation() const;
    RotationPolicy Rotation;

    /// The part that no notch covers, in pixels from the lower left corner.
    QRectF SafeArea() const;
    void SetUnsafeMargins(QMarginsF margins) { m_UnsafeMargins = margins; }

    /// Shows the window for the first time, as large as its screen allows.
    void Open();
    /// Shows the window on top of the others, back from the task bar if need be, and asks for the focus.
    void BringForward();

    /// Whether the key went down since the last frame. Escape is the back key.
    bool WentDown(Qt::Key key) const { return m_KeysDown.contains(key); }

signals:
    void PixelScaleChanged();
    void ResizingEnded();
    /// The window was minimized, or came back.
    void ApplicationPause(bool isPaused);
    void ApplicationFocus(bool hasFocus);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refit();
    void CorrectFrame();
    void EndFrame();

    Node* m_SceneRoot;
    Node* m_PersistentRoot;
    qreal m_fPixelScale = 1;
    double m_fSettlesAt = 0;
    bool m_isResizing = false;
    bool m_isPaused = false;
    QMarginsF m_UnsafeMargins;
    QList<Qt::Key> m_KeysDown;
    /// The frame that Open() guessed, until the window is first exposed and its real frame known.
    std::optional<QMargins> m_GuessedFrame;
};
