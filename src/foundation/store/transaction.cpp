#include "foundation/store/transaction.h"

#include <exception>
#include <utility>

#include "foundation/store/sqlite.h"

namespace {

SQLite& DB() { return SQLite::GetInstance(); }

}  // namespace

SQLTransaction::SQLTransaction()
    : m_isOpen(DB().IsOpen() && DB().ExecNon("SAVEPOINT guard")),
      m_iFailedWritesBefore(DB().FailedWrites()),
      m_iExceptionsBefore(std::uncaught_exceptions()) {}

SQLTransaction::~SQLTransaction() {
    if (std::uncaught_exceptions() > m_iExceptionsBefore) {
        Rollback();
    } else {
        Commit();
    }
}

bool SQLTransaction::Commit() {
    if (m_isOpen && DB().FailedWrites() == m_iFailedWritesBefore && DB().ExecNon("RELEASE guard")) {
        m_isOpen = false;
        return true;
    }
    Rollback();
    return false;
}

void SQLTransaction::Rollback() {
    // After some failures, such as a full disk, SQLite has rolled back by itself.
    if (std::exchange(m_isOpen, false) && DB().IsInTransaction()) DB().ExecNon("ROLLBACK TO guard; RELEASE guard");
}
