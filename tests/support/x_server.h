#pragma once

#include <xcb/xcb.h>

#include <QColor>
#include <QProcess>
#include <QRect>

/// An X server of the canvas's size, without a window manager, which only one test draws on.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// The average colour of a patch of the screen.
    QColor Average(QRect patch) const;
    /// A click of the first button there.
    void Tap(QPoint at) const;
    /// The top window of that title, or 0.
    xcb_window_t Find(const QString& title) const;
    /// Asks the window to close, as a window manager does for the close button of its title bar.
    void AskToClose(xcb_window_t window) const;
    /// Destroys the window from outside, as another X client may, without asking the program.
    void Destroy(xcb_window_t window) const;

    /// The display's name, such as ":5".
    QString Name;

private:
    QProcess m_Server;
    xcb_connection_t* m_Connection = nullptr;
    xcb_window_t m_Root = 0;
};
