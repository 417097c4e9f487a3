#pragma once

/// Makes the writes of a scope count together or not at all. They are committed when the scope ends, and rolled back
/// if one of them failed or an exception ends it. Guards nest. Never hold one across a co_await.
class [[nodiscard]] SQLTransaction {
public:
    SQLTransaction();
    ~SQLTransaction();
    SQLTransaction(const SQLTransaction&) = delete;
    SQLTransaction& operator=(const SQLTransaction&) = delete;

    /// Ends the transaction early, and says whether its writes were kept.
    bool Commit();
    void Rollback();

private:
    void Close();

    /// It began the transaction, rather than a part of one.
    bool m_isOutermost;
    bool m_isOpen;
    int m_iFailedWritesBefore;
    int m_iExceptionsBefore;
};
