#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class FrameLoop;
class Navigator;
class QQmlEngine;
class Screen;

/// Owns the frame loop, the window and the navigator. There is one, for the life of the QGuiApplication.
class Engine : public QObject {
    Q_OBJECT

public:
    /// Settings that Qt reads when the application object is made.
    static void PrepareProcess();

    /// The assets must be mounted.
    Engine();
    ~Engine() override;

    static Engine& Instance();
    static QQmlEngine& Qml();
    /// Deletes `object` at the end of the frame, when none of its handlers is on the call stack.
    static void DeleteAfterFrame(QObject* object);
    /// Ends the program once control is back in the event loop.
    static void Quit(int exitCode = 0);

signals:
    /// The program is ending, and everything still exists.
    void ApplicationQuit();

private:
    void DeleteDoomed();

    std::unique_ptr<FrameLoop> m_Loop;
    std::unique_ptr<QQmlEngine> m_Qml;
    std::unique_ptr<Screen> m_Screen;
    std::unique_ptr<Navigator> m_Navigator;
    QList<QPointer<QObject>> m_Doomed;
};
