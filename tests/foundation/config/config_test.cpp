/*
 * Checks how JSON values are read leniently, how a deployment file is laid over the packaged
 * settings and how a language is chosen. The JSON tests need no fixture. The tests of the file
 * write it into the data folder with WriteDeployment, pass its path to Config::OverrideFromFile,
 * and then look at the error, the warning and the settings that result. The language test steers
 * the system's locale through the environment.
 */
#include "foundation/config/config.h"

#include "engine/core/folders.h"
#include "foundation/config/json.h"
#include "foundation/config/language.h"
#include "support/rig.h"

namespace {

using ConfigTest = Rig;

TEST(JsonTest, TheReadersAnswerForEveryKindOfValue) {
    // Integers beyond 32 bits keep their low 32 bits as text, flag and int: 4294967297 is 2^32 + 1
    // and reads as 1, while 4294967296 reads as 0 and false. A number written with a fraction
    // counts as no integer, even 2.0. In quotes the rules differ: a number too large for an int
    // gives 0, and a text other than "0" or "FALSE" is true, even an empty one.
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
        // QString treats null and empty as equal, so the comparison above can't tell a missing
        // text from an empty one.
        EXPECT_EQ(Extensions::SafeString(value).isNull(), text.isNull());
        EXPECT_EQ(Extensions::SafeBool(value), flag);
        EXPECT_EQ(Extensions::SafeInt(value), narrow);
        EXPECT_EQ(Extensions::SafeLong(value), wide);
        // None of these values is an object, so asking for a member gives null.
        EXPECT_TRUE(Extensions::SafeString(value, "member").isNull());
    }
    EXPECT_EQ(Extensions::SafeString(Json(2.5), 2), "2.50");
}

TEST(JsonTest, AFloodOfBracketsIsRefusedUnlessItIsText) {
    // Deep enough to exhaust the stack of a parser that calls itself for each level.
    const QString nest = QString(200'000, '[') + QString(200'000, ']');
    // The comments hold an unpaired quote, and one has a slash right after its opening star. A
    // scan for depth that took the quote for the start of a text would overlook the brackets
    // behind it. The last comment ends at a carriage return alone.
    for (const QString comment : {"", R"(/*/"*/)", "//\"\r"}) {
        EXPECT_FALSE(ParseJson('{' + comment + R"("a":)" + nest + R"(,"b":1})"));
        EXPECT_TRUE(ParseJson('{' + comment + R"("a":[]})"));
    }
    // The brackets follow an escaped quote inside a text, so they add no depth.
    EXPECT_TRUE(ParseJson(R"({"a":"\")" + nest + R"("})"));
}

QString WriteDeployment(const QByteArray& contents) {
    QFile file(Folders::Data() + "/deployment.json");
    // A short write is an error too, since a cut file would make the tests fail for the wrong
    // reason.
    if (!file.open(QFile::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("can't write");
    return file.fileName();
}

TEST_F(ConfigTest, AFileIsLaidOverThePackagedTextAndNamesWhatItDoesNotKnow) {
    const QString path = WriteDeployment(R"({"url_base": "https://example.invalid/", "url_proj": "", "sparkle": 3,
                                             "glitter": {"url_proj": "x"}})");
    QString error, warning;
    ASSERT_TRUE(Config::OverrideFromFile(path, error, warning)) << error.toStdString();

    EXPECT_EQ(Config::Get("url_base"), "https://example.invalid/");
    // An empty text in the file is a setting in its own right, not a missing one.
    EXPECT_TRUE(Config::Get("url_proj").isEmpty() && !Config::Get("url_proj").isNull());
    // The file doesn't mention this key, so the packaged value shows through.
    EXPECT_EQ(Config::GetBytes("link_wrap").size(), 7);
    EXPECT_EQ(Config::Get("sparkle"), "");
    // Unknown keys are named in the order of the file and may hold any kind of value. The url_proj
    // inside "glitter" is neither applied nor reported.
    EXPECT_EQ(warning,
              "the configuration file " + path + " has unknown keys, which are ignored: \"sparkle\", \"glitter\"");
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(ConfigTest, AFileThatIsNoObjectOfTextsIsRefusedWholeAndSaysWhere) {
    // Columns start at 1 and count characters, not bytes: in the line with "été" the bracket is
    // character 20 but byte 22. When the text ends too early, the column is the one just past its
    // end, 14 after 13 characters.
    const struct {
        const char* contents;
        QString said;
    } cases[] = {
        {nullptr, "can't read the configuration file PATH"},
        {"", "the configuration file PATH is not JSON: JSON syntax error at line 1, column 1"},
        {R"({"url_base": )", "the configuration file PATH is not JSON: JSON syntax error at line 1, column 14"},
        {"{\n  \"url_base\": \"\u00e9t\u00e9\",\n  \"url_proj\" 1\n}",
         "the configuration file PATH is not JSON: JSON syntax error at line 3, column 14"},
        {"{\"url_base\": \"été\" ]", "the configuration file PATH is not JSON: JSON syntax error at line 1, column 20"},
        {"[1]", "the configuration file PATH holds an array, not a JSON object"},
        {R"("https://example.invalid/")", "the configuration file PATH holds a text, not a JSON object"},
        {R"({"url_base": "https://example.invalid/", "url_proj": 3})",
         R"(the configuration file PATH gives "url_proj" a number, not a text)"},
        {R"({"url_base": null})", R"(the configuration file PATH gives "url_base" null, not a text)"},
        {R"({"url_base": ["https://example.invalid/"]})",
         R"(the configuration file PATH gives "url_base" an array, not a text)"},
        {R"({"url_base": false})", R"(the configuration file PATH gives "url_base" a truth value, not a text)"},
    };
    for (const auto& [contents, said] : cases) {
        SCOPED_TRACE(contents ? contents : "no file");
        // Removes what the previous case wrote, or the case without a file would find one.
        QFile::remove(Folders::Data() + "/deployment.json");
        const QString path = contents ? WriteDeployment(contents) : Folders::Data() + "/deployment.json";
        QString error, warning;
        EXPECT_FALSE(Config::OverrideFromFile(path, error, warning));
        EXPECT_EQ(error, QString(said).replace("PATH", path));
        // One bad value spoils the whole file: even where url_base itself was valid, it isn't
        // applied.
        EXPECT_EQ(Config::Get("url_base"), "");
    }
}

TEST_F(ConfigTest, TheSystemLanguagePicksTheTable) {
    using enum ObLanguage;
    // Chinese without a region counts as traditional, like zh_TW and zh_HK. German has no table
    // here and gets the fallback, JA, whereas the plain C locales mean English rather than the
    // fallback.
    const std::pair<const char*, ObLanguage> cases[] = {
        {"C", EN},      {"POSIX", EN}, {"C.UTF-8", EN},    {"en_GB.UTF-8", EN}, {"zh_CN.UTF-8", CHS}, {"zh_TW", CHT},
        {"zh_HK", CHT}, {"zh", CHT},   {"es_ES@euro", ES}, {"ja_JP.UTF-8", JA}, {"de_DE.UTF-8", JA},
    };
    for (const auto& [locale, language] : cases) {
        qputenv("LC_ALL", locale);
        EXPECT_EQ(Language::Init(SYS, JA), language) << locale;
        // The placeholder must be there in whichever table was chosen, which also shows that the
        // table was loaded.
        EXPECT_TRUE(Language::Get("txt_totaltime_4").contains("{3}")) << locale;
    }
    // A language asked for by value is taken as it is, without a look at the system or the
    // fallback.
    EXPECT_EQ(Language::Init(ObLanguage{7}, EN), ObLanguage{7});
    EXPECT_EQ(Language::Get("txt_totaltime_3"), "{0}小時{1}分{2}秒");
}

}  // namespace
