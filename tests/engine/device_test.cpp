#include "engine/core/folders.h"
#include "engine/device/open_url.h"
#include "engine/device/preferences.h"
#include "support/command.h"
#include "support/rig.h"

namespace {

using DeviceTest = Rig;
using testing::HasSubstr;

TEST_F(DeviceTest, SavedPreferencesAreOnDisk) {
    Preferences::SetString("Code", "A1");
    Preferences::SetInt("Gone", 1);
    EXPECT_EQ(Preferences::GetInt("Gone", 5), 1);
    EXPECT_EQ(Preferences::GetInt("Code", 5), 5);
    Preferences::DeleteKey("Gone");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_THAT(RunCommand("cat", {Folders::Data() + "/Preferences.ini"}).toStdString(),
                AllOf(HasSubstr("Code=A1"), Not(HasSubstr("Gone"))));
}

TEST_F(DeviceTest, TheEmptyAddressOpensNothing) {
    OpenURL("");
    OpenURL("https://example.invalid/");
    EXPECT_EQ(OpenedURLs(), QStringList{"https://example.invalid/"});
}

}  // namespace
