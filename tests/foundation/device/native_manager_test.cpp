/*
 * Checks what the native manager tells about the device and how it delivers answers that come
 * later. The desktop device is used first, then Phone takes its place with insets of its own and
 * an answer from another thread. In both cases the callback must wait for a frame.
 */
#include "foundation/device/native_manager.h"

#include <thread>

#include "engine/device/device.h"
#include "support/rig.h"

namespace {

using NativeManagerTest = Rig;

struct Phone : DesktopDevice {
    QMargins SystemBarsInsets() const override { return {1, 63, 2, 126}; }
    // Joining means that the answer has been given before the request returns, so the test needn't
    // wait for a thread. The counter gives each answer its own id.
    void RequestAppSetID(AppSetAnswer answer) override { std::thread(answer, 2, QString::number(++requests)).join(); }
    int requests = 0;
};

TEST_F(NativeManagerTest, TheDesktopHasAStableIdAndAnswersOnALaterFrame) {
    EXPECT_FALSE(NativeManager::GetDeviceID().isEmpty());
    EXPECT_EQ(NativeManager::GetDeviceID(), NativeManager::GetDeviceID());
    std::optional<int> scope;
    NativeManager::GetAppSetID([&](int answered, const QString&) { scope = answered; });
    // Even an answer known at once is held back, so a caller never sees its callback run inside
    // the request.
    EXPECT_FALSE(scope);
    Frames(1);
    EXPECT_EQ(scope, 0);
}

TEST_F(NativeManagerTest, TheLatestRequestGetsTheFirstAnswerOnTheMainThread) {
    Device::Use(std::make_unique<Phone>());
    EXPECT_EQ(NativeManager::GetSystemBarsInsets(), (Insets{1, 63, 2, 126}));
    QStringList heard;
    NativeManager::GetAppSetID([&](int, const QString& id) { heard += "replaced " + id; });
    NativeManager::GetAppSetID([&](int, const QString& id) { heard += "latest " + id; });
    EXPECT_TRUE(heard.isEmpty());
    Frames(1);
    // The id 1 belongs to the first request, but its answer goes to the callback that replaced the
    // first one. The answer with id 2 finds nobody waiting and is dropped.
    EXPECT_EQ(heard, QStringList{"latest 1"});
}

}  // namespace
