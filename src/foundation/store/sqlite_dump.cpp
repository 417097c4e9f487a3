// The operations of SQLite on all tables at once: writing the device-transfer text, and dropping them.

#include <sqlite3.h>

#include <QLocale>
#include <QRegularExpression>

#include "foundation/store/sqlite.h"
#include "foundation/store/statement.h"
#include "foundation/store/transaction.h"

namespace {

// One table as the catalogue has it; `creation` is the text of its CREATE statement.
struct Table {
    QString name;
    QString creation;
};

/// In the catalogue's order, without SQLite's own sequence table.
std::optional<QList<Table>> Catalogue(sqlite3* db) {
    // DumpDB and EmptyDB pass the connection on unchecked, so a missing one ends here.
    if (!db) return std::nullopt;
    Statement catalogue(db, "SELECT sql,tbl_name FROM sqlite_master WHERE type = 'table';");
    QList<Table> tables;
    while (catalogue.IsPrepared() && catalogue.NextRow()) {
        const Table table{catalogue.Value(1).toString(), catalogue.Value(0).toString()};
        // One entry without a name or statement fails the whole call: a table left out would make
        // the dump a part of the store.
        if (table.name.isEmpty() || table.creation.isEmpty()) return std::nullopt;
        if (table.name.compare("sqlite_sequence", Qt::CaseInsensitive) != 0) tables += table;
    }
    // NextRow is false at the end and on a failure alike, and only IsDone tells them apart. A
    // database without tables gives an empty list, not none.
    return catalogue.IsDone() ? std::optional(tables) : std::nullopt;
}

// A quote inside the name is doubled: a"b becomes "a""b".
QString Quoted(QString name) { return '"' + name.replace('"', "\"\"") + '"'; }

QString QuotedIfNeeded(const QString& name) {
    static const QRegularExpression identifier(QRegularExpression::anchoredPattern("[A-Za-z_][A-Za-z0-9_]*"));
    // The pattern comes first, so the keyword check sees only ASCII, where characters and bytes
    // are equal in number. A name such as order passes the pattern but is a keyword, and gets
    // quotes.
    const bool isPlain =
        identifier.match(name).hasMatch() && !sqlite3_keyword_check(qPrintable(name), static_cast<int>(name.size()));
    return isPlain ? name : Quoted(name);
}

QString DropStatement(const Table& table) { return "DROP TABLE IF EXISTS " + QuotedIfNeeded(table.name); }

/// Texts travel as hex, so that no value can break a line.
QString Literal(const QVariant& value) {
    // A QString becomes its UTF-8 bytes first: "é" gives X'C3A9', which the cast below turns back
    // into text.
    const auto hex = [&] { return "X'" + QString::fromLatin1(value.toByteArray().toHex().toUpper()) + '\''; };
    switch (value.typeId()) {
        case QMetaType::Int: return QString::number(value.toInt());
        case QMetaType::Double:
            return '\'' + QString::number(value.toDouble(), 'G', QLocale::FloatingPointShortest) + '\'';
        case QMetaType::QString: return "CAST(" + hex() + " AS TEXT)";
        case QMetaType::QByteArray: return hex();
        default: return "NULL";
    }
}

bool AppendTable(sqlite3* db, const Table& table, QString& dump) {
    // ReadDB runs each line as one statement, so a CREATE statement written over several lines is
    // joined into one. The DROP before it lets a replay replace a table that is already there.
    dump += DropStatement(table) + ";\n" + QString(table.creation).remove('\r').remove('\n') + ";\n";
    Statement rows(db, "SELECT * FROM " + QuotedIfNeeded(table.name));
    while (rows.IsPrepared() && rows.NextRow()) {
        QStringList values;
        for (int column = 0; column < rows.ColumnCount(); ++column) values += Literal(rows.Value(column));
        dump += "INSERT INTO " + Quoted(table.name) + " VALUES(" + values.join(',') + ");\n";
    }
    // False too when the SELECT couldn't be prepared, as the code is then that of the failure.
    return rows.IsDone();
}

}  // namespace

std::optional<QString> SQLite::DumpDB(const QStringList& skipTables) {
    const auto tables = Catalogue(m_pDB);
    if (!tables) return std::nullopt;
    QString dump = "PRAGMA foreign_keys=OFF;\nBEGIN TRANSACTION;\n";
    for (const Table& table : *tables) {
        // A skipped table gets no DROP either, so a replay leaves the one it finds. Names are
        // compared with case.
        if (!skipTables.contains(table.name) && !AppendTable(m_pDB, table, dump)) return std::nullopt;
    }
    return dump + "COMMIT;\n";
}

bool SQLite::EmptyDB() {
    const auto tables = Catalogue(m_pDB);
    if (!tables) return false;
    // The catalogue's statement is finalized by now; SQLite refuses to drop a table while a SELECT
    // is still running on the connection. The first drop that fails ends the loop, and Commit
    // isn't reached.
    SQLTransaction transaction;
    return std::ranges::all_of(*tables, [&](const Table& table) { return ExecNon(DropStatement(table)); }) &&
           transaction.Commit();
}
