/*
 * Answers lookups of text and art from tables that are read from the package at their first use
 * and cached by name. Cached strings are in one locale only, so SelectLocale drops them before it
 * signals the change, and listeners that ask again get the new language. Picture tables do not
 * depend on the locale and stay.
 */
#include "engine/assets/localization.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// Merges the files of a table's folder, keeping of each entry what `pick` takes from it.
QHash<QString, QString> ReadTable(const QString& folder, const std::function<QString(const QJsonValue&)>& pick) {
    QHash<QString, QString> table;
    for (const QFileInfo& topic : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(topic.filePath());
        file.open(QIODevice::ReadOnly);
        const QJsonObject entries = QJsonDocument::fromJson(file.readAll()).object();
        // A key found in two files takes the value of the one read later.
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) table[entry.key()] = pick(entry.value());
    }
    return table;
}

}  // namespace

TableEntry TableEntry::Parse(const QString& reference) {
    if (!reference.contains(':')) return {"Text", reference};
    // "Menu:Start" gives table "Menu" and key "Start"; of "A:B:C" the last part is dropped.
    return {reference.section(':', 0, 0), reference.section(':', 1, 1)};
}

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

const QStringList& Localization::Locales() {
    static const QStringList locales{"zh-Hant", "zh-Hans", "en", "ja", "es"};
    return locales;
}

void Localization::SelectLocale(const QString& locale) {
    if (locale == m_Locale || !Locales().contains(locale)) return;
    m_Locale = locale;
    m_Strings.clear();
    emit LocaleChanged();
}

bool Localization::HasText(const TableEntry& entry) { return Strings(entry.table).contains(entry.key); }

QString Localization::Text(const TableEntry& entry, const FormatArgs& args) {
    if (HasText(entry)) return Format(Strings(entry.table).value(entry.key), args);
    qWarning("There is no text %s", qPrintable(entry.ToString()));
    return entry.key;
}

Sprite Localization::Art(const TableEntry& entry) {
    const QString art = Pictures(entry.table).value(entry.key);
    if (art.isEmpty()) qWarning("There is no localized picture %s", qPrintable(entry.ToString()));
    return art;
}

// The reference points into the cache: loading another table or changing the locale can invalidate
// it, so use it at once.
const Localization::Table& Localization::Strings(const QString& table) {
    if (!m_Strings.contains(table)) {
        m_Strings[table] =
            ReadTable(":/assets/text/" + table, [this](const QJsonValue& texts) { return texts[m_Locale].toString(); });
    }
    return m_Strings[table];
}

const Localization::Table& Localization::Pictures(const QString& table) {
    // Tests for the table, not its content: a missing folder is cached as an empty table and not
    // read again.
    if (!m_Pictures.contains(table)) {
        m_Pictures[table] =
            ReadTable(":/assets/pictures/" + table, [](const QJsonValue& art) { return art.toString(); });
    }
    return m_Pictures[table];
}
