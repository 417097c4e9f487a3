#pragma once

#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "engine/engine.h"
#include "engine/scene/navigator.h"
#include "engine/view/label.h"

/// The engine without a display or a sound card, in a temporary data folder, with a seeded generator, a set clock
/// and game time that passes only when a test steps it. Any warning, QML's included, fails the test.
///
/// The system's language is English and the window is 1334x750, unless $DARKCHESS_LOCALE ("ja") and $DARKCHESS_SIZE
/// ("1024x768") say otherwise.
class Rig : public testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Set before a rig is made, it opens a real window as the program does. That is for measuring.
    static inline bool s_isOnDisplay = false;

    Rig();
    ~Rig() override;

    void Frames(int count);
    /// Lets `seconds` of game time pass.
    void Step(double seconds);
    /// Steps until `condition` holds; false if it doesn't within `seconds` of game time.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double seconds = 30);
    /// Like Until, for what takes real time (sockets, the web view): game time keeps roughly to the real clock.
    [[nodiscard]] bool UntilReal(const std::function<bool()>& condition, double seconds = 20);

    /// Steps until the task has ended and gives its result. Throws if it is cancelled or never ends.
    template <class T>
    T Await(const Task<T>& task) {
        if (!UntilReal([&] { return !task.IsPending(); }) || task.IsCancelled()) {
            throw std::runtime_error("The awaited task did not complete");
        }
        return task.Result();
    }

    /// Game time stands still for as long as one of these says that something outside is about to answer, so that a
    /// test's outcome does not depend on how fast the machine is.
    void HoldTimeWhile(std::function<bool()> isBusy) { m_Holds.push_back(std::move(isBusy)); }

    /// Opens an empty scene that has the usual cameras and canvases, and returns its main canvas.
    Node* OpenBlankScene();
    /// Makes a screen object from QML (with QtQuick and DarkChess imported), by default on the main canvas.
    Node* Make(const QString& qml, Node* parent = nullptr);
    /// Puts such QML into the catalogue as the template `key`, in place of the packaged one if there is one.
    void ProvideTemplate(const QString& key, const QString& qml);

    /// Real input events. Each is followed by a frame.
    void Tap(const Node* node) { TapAt(node->ScreenRect().center()); }
    void Tap(const Component* component) { Tap(component->View()); }
    /// Taps the topmost label that shows `text`, or that is bound to it as "Table:Key".
    void Tap(const QString& text);
    void TapAt(QPointF screen);
    void Press(QPointF screen);
    void Release(QPointF screen);
    void Drag(QPointF fromScreen, QPointF toScreen);
    void Key(Qt::Key key);
    void Back() { Key(Qt::Key_Escape); }
    void Type(const QString& text);
    void Resize(QSize pixels);

    /// The topmost active component of a type, or none.
    template <class T>
    static T* Find() {
        const QList<T*> all = Component::FindAll<T>();
        return all.isEmpty() ? nullptr : all.last();
    }
    /// The topmost screen object on screen whose `objectName` is `name`, or none.
    static Node* FindNamed(const QString& name);
    /// The topmost label on screen that shows `text`, or that is bound to it as "Table:Key"; or none.
    static Label* FindLabel(const QString& text);
    static bool Shows(const QString& text) { return FindLabel(text) != nullptr; }
    /// Every screen object that is on screen, the topmost last.
    static QList<Node*> VisibleNodes();

    /// A view field of a component, by its name in the template.
    template <class T>
    static T Field(const QObject* component, const char* name) {
        return component->property(name).value<T>();
    }

    /// From now on the window draws as it does for a player.
    void DrawEveryFrame();
    static QImage Grab();
    /// Saves the picture as <name>.png in the folder $DARKCHESS_SHOTS, if that is set, and the screen's layout faults,
    /// if it has any, as <name>.txt.
    static void SavePicture(const QString& name);

    /// The addresses that the program has asked the system to open, oldest first.
    const QStringList& OpenedURLs() const { return m_OpenedURLs; }

    /// Warnings that contain `part` are expected from now on.
    static void AllowWarning(const QString& part);
    /// Everything that was logged so far, of any severity.
    static QStringList LogLines();

private:
    void DeliverEvents();

    QTemporaryDir m_DataFolder;
    std::unique_ptr<QGuiApplication> m_Application;
    std::unique_ptr<Engine> m_Engine;
    std::unique_ptr<QObject> m_DrawingBlock;
    std::vector<std::function<bool()>> m_Holds;
    QStringList m_OpenedURLs;
};

// These let GoogleTest print Qt's values.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPointF& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }
