#include "foundation/store/transaction.h"

#include <exception>
#include <utility>

#include "foundation/store/sqlite.h"

namespace {

SQLite& DB() { return SQLite::GetInstance(); }

}  // namespace

SQLTransaction::SQLTransaction()
    : m_isOutermost(!DB().IsInTransaction()),
      m_isOpen(DB().IsOpen() && DB().ExecNon("SAVEPOINT guard")),
      m_iFailedWritesBefore(DB().FailedWrites()),
      m_iExceptionsBefore(std::uncaught_exceptions()) {
    if (m_isOpen) ++DB().m_iGuards;
}

SQLTransaction::~SQLTransaction() {
    if (std::uncaught_exceptions() > m_iExceptionsBefore) {
        Rollback();
    } else {
        Commit();
    }
}

bool SQLTransaction::Commit() {
    if (m_isOpen && DB().FailedWrites() == m_iFailedWritesBefore && DB().ExecNon("RELEASE guard")) {
        Close();
        return true;
    }
    Rollback();
    return false;
}

void SQLTransaction::Rollback() {
    if (!m_isOpen) return;
    // After some failures, such as a full disk, SQLite has rolled back by itself.
    // Undoing passes whatever the files' modes, which would otherwise leave the transaction open. A whole transaction
    // is ended as such: released after being rolled back to its start, it would still write the pages that it had
    // changed.
    if (DB().IsInTransaction()) DB().Undo(m_isOutermost ? "ROLLBACK" : "ROLLBACK TO guard; RELEASE guard");
    Close();
}

void SQLTransaction::Close() {
    m_isOpen = false;
    --DB().m_iGuards;
}
