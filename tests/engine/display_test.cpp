/*
 * Checks which display CheckDisplay reports for a table of platform names and environment
 * variables. Each case runs in an inner scope where Environment clears the listed variables and
 * sets the case's own; the result is compared after that scope has put the old values back.
 */
#include "engine/view/display.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

/// The variables that choose the platform, set for the scope and given back after it.
class Environment {
public:
    explicit Environment(const QList<std::pair<const char*, QByteArray>>& set) {
        for (const char* name : kNames) {
            // A variable that was unset is not recorded, so the destructor leaves it unset instead
            // of giving it back as empty.
            if (qEnvironmentVariableIsSet(name)) m_Before.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        // Has to follow the loop, which unsets this name too.
        qputenv("XDG_RUNTIME_DIR", m_Runtime.path().toUtf8());
        for (const auto& [name, value] : set) qputenv(name, value);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        // Clears what the case set before restoring, so a DISPLAY of ":4711" doesn't outlive a
        // case that began without one.
        for (const char* name : kNames) qunsetenv(name);
        for (const auto& [name, value] : m_Before) qputenv(name, value);
    }

private:
    // A case may set no name outside this list, since it would be neither saved nor cleared
    // afterwards.
    static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                             "XDG_RUNTIME_DIR"};
    QTemporaryDir m_Runtime;  // Holds no Wayland socket.
    std::vector<std::pair<const char*, QByteArray>> m_Before;
};

enum class Sight { Seen, Unseen, None };

TEST(DisplayTest, IsFoundAsQtFindsItsPlatformAndOnlyAWindowThatIsDrawnInMemoryIsUnseen) {
    const struct {
        QByteArray platform;
        QList<std::pair<const char*, QByteArray>> set;
        Sight sight;
    } cases[] = {
        {"offscreen", {}, Sight::Unseen},
        {"minimal", {}, Sight::Unseen},
        {"offscreen:fontengine=freetype", {}, Sight::Unseen},
        {"Minimal", {}, Sight::Unseen},
        // A list is tried in order, and a platform that can't be had gives way to the next.
        {"xcb;offscreen", {}, Sight::Unseen},
        {"xcb;wayland;minimal", {{"DISPLAY", ":4711"}}, Sight::Unseen},
        {"offscreen;xcb", {{"DISPLAY", ":4711"}}, Sight::Unseen},
        {"wayland;offscreen", {{"WAYLAND_DISPLAY", "wayland-9"}}, Sight::Seen},
        {"eglfs;offscreen", {}, Sight::Seen},
        {"vnc:size=800x600", {}, Sight::Seen},
        {"", {{"WAYLAND_DISPLAY", "wayland-9"}}, Sight::Seen},
        {"", {}, Sight::None},
        {"xcb", {}, Sight::None},
        {"wayland", {}, Sight::None},
    };
    for (const auto& [platform, set, sight] : cases) {
        SCOPED_TRACE(platform.toStdString() + (set.isEmpty() ? "" : " with " + QByteArray(set[0].first).toStdString()));
        std::optional<DisplayCheck> check;
        {
            auto variables = set;
            // An empty platform leaves QT_QPA_PLATFORM unset.
            if (!platform.isEmpty()) variables.append({"QT_QPA_PLATFORM", platform});
            const Environment environment(variables);
            check = CheckDisplay();
            // Ends the check while the case's variables and runtime folder still exist.
            EndDisplayCheck();
        }
        EXPECT_EQ(check->isSeen, sight == Sight::Seen);
        // Unseen expects false from both checks: "offscreen" has no visible window, yet no reason
        // for a missing display either.
        EXPECT_EQ(check->whyNone.has_value(), sight == Sight::None);
        if (check->whyNone) EXPECT_TRUE(check->whyNone->startsWith("there is no display to open a window on: "));
    }
}

}  // namespace
