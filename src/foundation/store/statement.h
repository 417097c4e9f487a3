#pragma once

#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

/// The first statement of a query, prepared; finalized when it goes out of scope. It logs its own failures.
class Statement {
public:
    Statement(sqlite3* db, const QString& query);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool IsPrepared() const { return m_isPrepared; }
    /// The query went on after this statement.
    bool HasTail() const { return m_hasTail; }

    [[nodiscard]] bool Bind(const QVariantList& values);
    /// Runs a statement that returns no rows.
    [[nodiscard]] bool Run();
    /// False after the last row, and when the step fails.
    [[nodiscard]] bool NextRow();
    /// It ran to its end, rather than into a failure.
    bool IsDone() const;
    /// SQLITE_OK before the first step and once it ran to its end, SQLITE_ROW while it gives rows, else the code of
    /// what failed. A value that can't be bound at all gives SQLITE_MISUSE.
    int Code() const;

    int ColumnCount() const;
    /// By the type that this row's value has: int (the low 32 bits), double, QString, QByteArray, or invalid.
    QVariant Value(int column) const;

private:
    bool BindOne(int parameter, const QVariant& value);

    sqlite3* m_DB;
    sqlite3_stmt* m_Statement = nullptr;
    bool m_isPrepared = false;
    bool m_hasTail = false;
    int m_iCode = 0;
};
