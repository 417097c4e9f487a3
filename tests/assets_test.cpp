/*
 * Checks the JSON tables and QML templates in the program's Qt resources, so that a missing
 * translation, picture or key fails a test. One helper lists the files below a folder and another
 * flattens the tables into one map, which the text and picture tests walk. The template test reads
 * the QML source instead and finds quoted names with the same regex helper that finds the
 * placeholders in texts.
 */
#include <nlohmann/json.hpp>

#include <QDirIterator>
#include <QRegularExpression>

#include "support/rig.h"

using AssetsTest = Rig;

namespace {

QFileInfoList FilesBelow(const QString& folder, const QString& pattern) {
    QFileInfoList found;
    QDirIterator files(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) found += files.nextFileInfo();
    return found;
}

QByteArray Contents(const QFileInfo& info) {
    QFile file(info.filePath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

/// Every entry of the tables below `folder`, by "Table:Key". A key that is defined twice fails the test.
std::map<std::string, nlohmann::json> Entries(const QString& folder) {
    std::map<std::string, nlohmann::json> entries;
    for (const QFileInfo& file : FilesBelow(folder, "*")) {
        // The table is the folder the file lies in, not the file: "UMOCommon/a.json" with the key
        // "Close" gives "UMOCommon:Close", and a second file in that folder may not repeat it.
        const std::string table = file.dir().dirName().toStdString() + ':';
        // The parser keeps only the last of two equal keys, so they are noted as it meets them.
        const auto noteKey = [&](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& key) {
            // Depth 1 is the outermost object; keys further in, such as the languages of a text,
            // repeat by design.
            if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
                const std::string name = table + key.get<std::string>();
                // This stores a null that marks the name as seen; the loop after the parse puts
                // the value in its place.
                EXPECT_TRUE(entries.try_emplace(name).second) << name << " again in " << qPrintable(file.fileName());
            }
            return true;
        };
        // With exceptions off, malformed JSON gives a discarded value, which the next check
        // reports with the file's path.
        const auto topic = nlohmann::json::parse(Contents(file).toStdString(), noteKey, false);
        EXPECT_TRUE(topic.is_object()) << qPrintable(file.filePath()) << " is no JSON object";
        for (const auto& [key, value] : topic.items()) entries[table + key] = value;
    }
    return entries;
}

/// The first group of each match, sorted and without repeats.
QStringList Matches(const QString& text, const QString& pattern) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text)) found += match.captured(1);
    // Languages may order or repeat placeholders differently: "{0} beats {1}" and "{1} lost to
    // {0}, {1}!" both give {0}, {1}.
    found.sort();
    found.removeDuplicates();
    return found;
}

}  // namespace

TEST_F(AssetsTest, EveryTextIsDefinedOnceInFiveLanguagesWithTheSamePlaceholders) {
    const auto entries = Entries(":/assets/text");
    ASSERT_FALSE(entries.empty());
    for (const auto& [name, texts] : entries) {
        SCOPED_TRACE(name);
        const auto in = [&](const QString& locale) {
            return QString::fromStdString(texts.value(locale.toStdString(), ""));
        };
        const auto placeholders = [&](const QString& locale) { return Matches(in(locale), R"((\{\d+[^}]*\}))"); };
        // Together with the check below that no language is empty, the equal count rules out
        // entries for unknown languages.
        EXPECT_EQ(std::ssize(texts), Localization::Locales().size());
        for (const QString& locale : Localization::Locales()) {
            EXPECT_NE(in(locale), "") << qPrintable(locale);
            EXPECT_EQ(placeholders(locale), placeholders("en")) << qPrintable(locale);
        }
    }
}

TEST_F(AssetsTest, EveryLocalizedPictureIsDefinedOnceAndHasItsArt) {
    for (const auto& [name, art] : Entries(":/assets/pictures")) {
        EXPECT_TRUE(Sprite::Exists(QString::fromStdString(art.get<std::string>()))) << name;
    }
}

TEST_F(AssetsTest, EveryTemplateCompilesAndNamesOnlyTextsAndArtThatExist) {
    const QFileInfoList templates = FilesBelow(":/src", "*.qml");
    ASSERT_FALSE(templates.isEmpty());
    for (const QFileInfo& file : templates) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        EXPECT_TRUE(Assets::LoadTemplate(file.baseName()).IsValid());

        const auto literals = [source = QString(Contents(file))](const QString& properties) {
            // The literal must be the whole value, ended by a semicolon, a brace or the line's
            // end. A name put together at run time, as in sprite: "Card" + n, is passed over.
            return Matches(source, "\\b(?:" + properties + R"re(): "([^"]+)" *(?:[;}]|\n))re");
        };
        for (const QString& key : literals("textKey|titleKey")) {
            EXPECT_TRUE(Localization::Instance().HasText(TableEntry::Parse(key))) << qPrintable(key);
        }
        for (const QString& key : literals("sprite|spriteOn|spriteOff")) {
            EXPECT_TRUE(Sprite::Exists(key)) << qPrintable(key);
        }
    }
}
