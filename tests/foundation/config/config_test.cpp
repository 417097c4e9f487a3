#include "foundation/config/config.h"

#include "engine/core/folders.h"
#include "foundation/config/json.h"
#include "foundation/config/language.h"
#include "support/rig.h"

namespace {

using ConfigTest = Rig;

TEST(JsonTest, TheReadersAnswerForEveryKindOfValue) {
    const struct {
        const char* literal;
        QString text;
        bool flag;
        int narrow;
        qint64 wide;
    } cases[] = {
        {"null", {}, false, 0, 0},
        {"[1]", {}, false, 0, 0},
        {"true", "True", true, 1, 1},
        {"4294967297", "1", true, 1, 4294967297},
        {"4294967296", "0", false, 0, 4294967296},
        {"2.0", "2", false, 0, 0},
        {"0.1", "0.1", false, 0, 0},
        {R"("")", "", true, 0, 0},
        {R"("0")", "0", false, 0, 0},
        {R"("FALSE")", "FALSE", false, 0, 0},
        {R"(" -7 ")", " -7 ", true, -7, -7},
        {R"("1.5")", "1.5", true, 0, 0},
        {R"("1,000")", "1,000", true, 0, 0},
        {R"("+4294967297")", "+4294967297", true, 0, 4294967297},
    };
    for (const auto& [literal, text, flag, narrow, wide] : cases) {
        SCOPED_TRACE(literal);
        const Json value = ParseJson(literal).value();
        EXPECT_EQ(Extensions::SafeString(value), text);
        EXPECT_EQ(Extensions::SafeString(value).isNull(), text.isNull());
        EXPECT_EQ(Extensions::SafeBool(value), flag);
        EXPECT_EQ(Extensions::SafeInt(value), narrow);
        EXPECT_EQ(Extensions::SafeLong(value), wide);
        EXPECT_TRUE(Extensions::SafeString(value, "member").isNull());
    }
    EXPECT_EQ(Extensions::SafeString(Json(2.5), 2), "2.50");
}

TEST(JsonTest, AFloodOfBracketsIsRefusedUnlessItIsText) {
    const QString nest = QString(200'000, '[') + QString(200'000, ']');
    for (const QString comment : {"", R"(/*/"*/)", "//\"\r"}) {
        EXPECT_FALSE(ParseJson('{' + comment + R"("a":)" + nest + R"(,"b":1})"));
        EXPECT_TRUE(ParseJson('{' + comment + R"("a":[]})"));
    }
    EXPECT_TRUE(ParseJson(R"({"a":"\")" + nest + R"("})"));
}

TEST_F(ConfigTest, AFileIsLaidOverThePackagedText) {
    QFile file(Folders::Data() + "/deployment.json");
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(R"({"url_base": "https://example.invalid/", "url_proj": null, "number": 3})");
    file.close();
    QString error;
    ASSERT_TRUE(Config::OverrideFromFile(file.fileName(), error));

    EXPECT_EQ(Config::Get("url_base"), "https://example.invalid/");
    EXPECT_EQ(Config::Get("number"), "3");
    EXPECT_TRUE(Config::Get("url_proj").isNull());
    EXPECT_EQ(Config::GetBytes("link_wrap").size(), 7);
    EXPECT_TRUE(Config::Get("absent").isEmpty() && !Config::Get("absent").isNull());
}

TEST_F(ConfigTest, TheSystemLanguagePicksTheTable) {
    using enum ObLanguage;
    const std::pair<const char*, ObLanguage> cases[] = {
        {"C", EN},      {"POSIX", EN}, {"C.UTF-8", EN},    {"en_GB.UTF-8", EN}, {"zh_CN.UTF-8", CHS}, {"zh_TW", CHT},
        {"zh_HK", CHT}, {"zh", CHT},   {"es_ES@euro", ES}, {"ja_JP.UTF-8", JA}, {"de_DE.UTF-8", JA},
    };
    for (const auto& [locale, language] : cases) {
        qputenv("LC_ALL", locale);
        EXPECT_EQ(Language::Init(SYS, JA), language) << locale;
        EXPECT_TRUE(Language::Get("txt_totaltime_4").contains("{3}")) << locale;
    }
    EXPECT_EQ(Language::Init(ObLanguage{7}, EN), ObLanguage{7});
    EXPECT_EQ(Language::Get("txt_totaltime_3"), "{0}小時{1}分{2}秒");
}

}  // namespace
