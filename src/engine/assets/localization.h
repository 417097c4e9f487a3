#pragma once

#include <QHash>
#include <QObject>

#include "engine/assets/sprite.h"
#include "engine/core/format.h"

/// An entry of a string table or a picture table.
struct TableEntry {
    QString table;
    QString key;

    /// "Table:Key", or "Key" for the table "Text".
    static TableEntry Parse(const QString& reference);
    bool IsEmpty() const { return key.isEmpty(); }
    QString ToString() const { return IsEmpty() ? QString() : table + ':' + key; }
};

/// String and picture tables in the selected locale.
///
/// A string table is the folder assets/text/<Table>/. Each file there holds the entries of one topic with all
/// locales side by side: {"Key": {"en": "...", "zh-Hant": "...", ...}}.
///
/// A picture table is the folder assets/pictures/<Table>/, whose files give each key its art: {"Key": "table/mode"}.
/// The picture's caption, if it has one, is the same key of the string table of the same name.
class Localization : public QObject {
    Q_OBJECT

public:
    static Localization& Instance();
    /// "zh-Hant", "zh-Hans", "en", "ja" and "es".
    static const QStringList& Locales();

    const QString& Locale() const { return m_Locale; }
    void SelectLocale(const QString& locale);

    bool HasText(const TableEntry& entry);
    /// A missing entry is logged and shows as its key.
    QString Text(const TableEntry& entry, const FormatArgs& args = {});
    /// Reads a string table now instead of at its first use.
    void Preload(const QString& table) { Strings(table); }

    /// Empty when there is no such table.
    QStringList PictureKeys(const QString& table) { return Pictures(table).keys(); }
    /// A missing entry is logged and gives no sprite.
    Sprite Art(const TableEntry& entry);

signals:
    void LocaleChanged();

private:
    using Table = QHash<QString, QString>;

    const Table& Strings(const QString& table);
    const Table& Pictures(const QString& table);

    QString m_Locale = "en";
    QHash<QString, Table> m_Strings;
    QHash<QString, Table> m_Pictures;
};
