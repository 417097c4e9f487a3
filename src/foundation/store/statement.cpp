/*
 * Wraps one SQLite statement from its preparation to its finalizing, and turns values from Qt's
 * types to SQLite's and back. The constructor prepares; after that a caller may bind values, then
 * either calls Run once or calls NextRow until it is false, reading columns in between. Preparing,
 * binding and stepping all leave their result in m_iCode, which IsDone and Code read, so these
 * speak only of the latest of them.
 */
#include "foundation/store/statement.h"

#include <sqlite3.h>

#include "foundation/store/result_code.h"

Statement::Statement(sqlite3* db, const QString& query) : m_DB(db) {
    const QByteArray sql = query.toUtf8();
    const char* tail = nullptr;
    m_iCode = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &m_Statement, &tail);
    m_isPrepared = m_iCode == SQLITE_OK;
    if (m_isPrepared) {
        // `tail` points into `sql`, just past the first statement. "SELECT 1; SELECT 2" has a
        // tail, "SELECT 1;" with a line break after it has none; a comment left there counts as
        // one.
        m_hasTail = !sql.mid(tail - sql.constData()).trimmed().isEmpty();
    } else {
        LogQueryError(db, m_iCode, query);
    }
}

Statement::~Statement() {
    // Finalizing returns the code of a failed last step again, so a failure in NextRow, which logs
    // nothing itself, is logged here. A statement that was never prepared is null, which SQLite
    // accepts.
    const int code = sqlite3_finalize(m_Statement);
    if (code == SQLITE_OK) return;
    LogSQLiteError(QString("[%1][%2] Could not finalize SQL statement.")
                       .arg(ResultCodeName(code), ResultCodeName(sqlite3_extended_errcode(m_DB))));
}

bool Statement::Bind(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        // SQLite counts parameters from 1, the list from 0.
        if (!BindOne(i + 1, values[i])) return false;
    }
    return true;
}

bool Statement::BindOne(int parameter, const QVariant& value) {
    int code = SQLITE_OK;
    switch (value.typeId()) {
        case QMetaType::UnknownType: code = sqlite3_bind_null(m_Statement, parameter); break;
        case QMetaType::Int: code = sqlite3_bind_int(m_Statement, parameter, value.toInt()); break;
        case QMetaType::Double: code = sqlite3_bind_double(m_Statement, parameter, value.toDouble()); break;
        case QMetaType::QString:
        case QMetaType::QByteArray: {
            // These bytes end with this block, before the statement runs, so SQLITE_TRANSIENT has
            // SQLite take its own copy.
            const QByteArray bytes = value.toByteArray();
            const int size = static_cast<int>(bytes.size());
            code = value.typeId() == QMetaType::QString
                       ? sqlite3_bind_text(m_Statement, parameter, bytes.constData(), size, SQLITE_TRANSIENT)
                       : sqlite3_bind_blob(m_Statement, parameter, bytes.constData(), size, SQLITE_TRANSIENT);
            break;
        }
        default:
            LogSQLiteError(QString("Invalid parameter type %1.").arg(value.typeName()));
            // SQLite wasn't called and gave no code, so one is set for Code to report.
            m_iCode = SQLITE_MISUSE;
            return false;
    }
    if (code != SQLITE_OK) LogQueryError(m_DB, code, sqlite3_sql(m_Statement));
    m_iCode = code;
    return code == SQLITE_OK;
}

bool Statement::Run() {
    m_iCode = sqlite3_step(m_Statement);
    // A row counts as a failure here too, since SQLITE_ROW isn't SQLITE_DONE.
    if (!IsDone()) LogSQLiteError(QString("[%1] Could not execute SQL statement.").arg(ResultCodeName(m_iCode)));
    return IsDone();
}

bool Statement::NextRow() {
    m_iCode = sqlite3_step(m_Statement);
    return m_iCode == SQLITE_ROW;
}

bool Statement::IsDone() const { return m_iCode == SQLITE_DONE; }

int Statement::Code() const { return m_iCode == SQLITE_DONE ? SQLITE_OK : m_iCode; }

int Statement::ColumnCount() const { return sqlite3_column_count(m_Statement); }

QVariant Statement::Value(int column) const {
    const auto bytes = [&] {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_Statement, column));
        // SQLite gives a null pointer for a value of no bytes; it becomes an empty array that
        // isn't null, apart from the invalid QVariant for NULL.
        return data ? QByteArray(data, sqlite3_column_bytes(m_Statement, column)) : QByteArray("");
    };
    // The type is asked for before the value is read, because a conversion by a read would leave
    // it undefined.
    switch (sqlite3_column_type(m_Statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(m_Statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(m_Statement, column);
        case SQLITE_TEXT: return QString::fromUtf8(QByteArrayView(bytes()));
        case SQLITE_BLOB: return bytes();
        default: return {};
    }
}
