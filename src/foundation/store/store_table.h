#pragma once

#include "foundation/store/sqlite.h"

/// A table of one of the stores, which is created before its first use.
class StoreTable {
public:
    constexpr explicit StoreTable(const char* creation) : m_Creation(creation) {}

    void Create() {
        // A transaction may still be rolled back, and the table with it; a refused creation is tried again.
        m_isCreated = SQLite::GetInstance().ExecNon(m_Creation) && !SQLite::GetInstance().IsInTransaction();
    }

    void Write(const QString& query, const QVariantList& values = {}) { Database().ExecNon(query, values); }

    /// The first column of the first row; invalid when there is none, or it is NULL.
    QVariant ReadOne(const QString& query, const QVariantList& values) {
        const auto rows = Database().Exec(query, values);
        return Extensions::IsNullOrEmpty(rows) ? QVariant() : rows->first().first();
    }

private:
    /// A store that could not be opened has nothing to create, and reads give nothing without a word.
    SQLite& Database() {
        if (!m_isCreated && SQLite::GetInstance().IsOpen()) Create();
        return SQLite::GetInstance();
    }

    const char* m_Creation;
    bool m_isCreated = false;
};
