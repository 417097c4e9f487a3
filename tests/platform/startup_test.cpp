/*
 * Checks what the start makes of the configuration, the language and the stored settings. The
 * Startup tests call UMO::Init themselves, after preparing faults or stored values; the Settings
 * tests use PlatformRig and find the device ID already set. UMO's setters encipher what they hand
 * to YProfile, so a test reads through UMO for the value and through YProfile for what is really
 * stored.
 */
#include "platform/startup.h"

#include "foundation/config/config.h"
#include "foundation/device/native_manager.h"
#include "foundation/store/profile.h"
#include "foundation/util/digest.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/device.h"
#include "platform/state/language.h"
#include "support/platform_rig.h"

namespace {

using Startup = Rig;
using Settings = PlatformRig;

TEST_F(Startup, AValueOfTheWrongFormFailsItAndCostsNoSetting) {
    AllowWarning("has the wrong form");
    YProfile::SetString("UserID", "written under the right keys");
    const std::pair<QString, QString> faults[] = {
        {"author", ""},
        {"url_playstore", "no-slash"},
        {"url_appstore", ""},
        {"crypt_key", "5654"},
        {"crypt_key", "zz" + Config::Get("crypt_key")},
        {"crypt_iv", "ff" + Config::Get("crypt_iv").mid(2)},
        {"crypt_delimiter", "2e2c"},
        {"link_multiplier", "many"},
        {"link_addend", "4294967296"},
        {"link_wrap", "00"},
        {"link_secret", "too short"},
    };
    // One fault at a time: the good value goes back before the next, so each failure, and the key
    // named in the last log line, belongs to that fault alone.
    for (const auto& [key, value] : faults) {
        const QString good = Config::Get(key);
        Config::Override(key, value);
        EXPECT_FALSE(UMO::Init()) << key.toStdString();
        EXPECT_TRUE(LogLines().value(LogLines().size() - 1).contains(key)) << key.toStdString();
        Config::Override(key, good);
    }
    // A failed start must not throw away settings written earlier under the good keys.
    EXPECT_TRUE(YProfile::HasKey("UserID"));

    Config::Override("url_appstore", "https://store.invalid/apps/id7");
    ASSERT_TRUE(UMO::Init());
    // Only the part up to the last slash is kept, without id7; the device ID is hashed from it
    // too.
    EXPECT_EQ(Global::g_strHttpKey, "https://store.invalid/apps/");
}

TEST_F(Startup, TheScreensSpeakTheSystemsLanguageUntilOneIsChosen) {
    // Another locale first, so that "en" afterwards is the work of Init.
    Localization::Instance().SelectLocale("es");
    ASSERT_TRUE(UMO::Init());
    EXPECT_EQ(Global::g_Language, ObLanguage::EN);
    EXPECT_EQ(Localization::Instance().Locale(), "en");
    EXPECT_FALSE(YProfile::HasKey("Language"));

    Global::ChangeLanguage(ObLanguage::JA);
    EXPECT_EQ(Localization::Instance().Locale(), "ja");
    EXPECT_EQ(YProfile::GetInt("Language", -1), 3);
}

TEST_F(Startup, AStoredLanguageHoldsOverTheSystems) {
    // 0 is a real choice, CHT, and must not be taken for a missing value.
    YProfile::SetInt("Language", 0);
    ASSERT_TRUE(UMO::Init());
    EXPECT_EQ(Global::g_Language, ObLanguage::CHT);
    EXPECT_EQ(Localization::Instance().Locale(), "zh-Hant");
}

TEST_F(Settings, TheDeviceIDIsDerivedOnceAndThenKept) {
    const QString derived = YUtil::GetSHA256(NativeManager::GetDeviceID() + Global::g_strHttpKey);
    EXPECT_EQ(Global::g_strDeviceID, derived);
    EXPECT_EQ(UMO::GetLastDevice(), derived);
    EXPECT_NE(Global::GetLastDevice(), derived);

    UMO::SetLastDevice("from an older device");
    UMO::SetLastDevice("");
    UMO::InitProperties();
    // A stored ID wins: InitProperties takes it and does not derive a new one.
    EXPECT_EQ(Global::g_strDeviceID, "from an older device");
}

TEST_F(Settings, OnlyTheDevelopersAppSetLeavesTheEditionUnmarked) {
    for (const auto& [scope, edition] : {std::pair(2, ""), std::pair(1, "IS")}) {
        const Task<> asked = UMO::GetAppSet();
        NativeManager::OnAppSetID(scope, "set");
        // The answer completes the task within the call, with no frame run.
        EXPECT_TRUE(asked.IsDone());
        EXPECT_EQ(Global::g_iAppSetScope, scope);
        EXPECT_EQ(UMO::g_strEdition, edition);
    }
}

TEST_F(Settings, AreStoredEncipheredAndReadBack) {
    UMO::SetBool("bool", false);
    UMO::SetInt("int", -5);
    // Beyond the 32-bit range, so a narrower store would lose it.
    UMO::SetInt64("long", 5'000'000'000);
    UMO::SetString("text", "暗棋 password");
    EXPECT_FALSE(UMO::GetBool("bool", true));
    EXPECT_EQ(UMO::GetInt("int"), -5);
    EXPECT_EQ(UMO::GetInt64("long"), 5'000'000'000);
    EXPECT_EQ(UMO::GetString("text"), "暗棋 password");
    EXPECT_FALSE(YProfile::GetString("text", "").contains("password"));

    // A text that deciphers but is no number gives 0; the default 3 is for an absent key.
    EXPECT_EQ(UMO::GetInt("text", 3), 0);
    EXPECT_EQ(UMO::GetInt("absent", 3), 3);
    EXPECT_EQ(UMO::GetString("absent", "default"), "default");
}

TEST_F(Settings, ADamagedNumberIsRemovedAndADamagedTextKept) {
    AllowWarning("Failed to decrypt");
    // Written past UMO, so it was never enciphered. The text is read first, because the number's
    // read removes the key.
    YProfile::SetString("key", "damaged!");
    EXPECT_EQ(UMO::GetString("key", "default"), "");
    EXPECT_TRUE(YProfile::HasKey("key"));
    EXPECT_EQ(UMO::GetInt("key", 7), 7);
    EXPECT_FALSE(YProfile::HasKey("key"));
}

}  // namespace
