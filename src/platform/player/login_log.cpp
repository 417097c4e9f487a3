/*
 * Stores remembered accounts and passwords as numbered pairs of settings plus a count. Callers
 * work on two parallel lists: ReadLoginLog builds them, WriteLoginLog stores them again from the
 * first number, and EraseLoginLog does both around a removal.
 */
#include "platform/player/login_log.h"

#include "foundation/store/transaction.h"
#include "platform/settings.h"

namespace {

// Numbers start at 1: index 0 is stored under "AccLog1" and "PWLog1".
QString AccountKey(qsizetype index) { return "AccLog" + QString::number(index + 1); }
QString PasswordKey(qsizetype index) { return "PWLog" + QString::number(index + 1); }

}  // namespace

void UMO::ReadLoginLog(QStringList& lstAcc, QStringList& lstPW) {
    lstAcc.clear();
    lstPW.clear();
    const int count = GetInt("AccLogCount");
    for (int index = 0; index < count; ++index) {
        const QString account = GetString(AccountKey(index));
        const QString password = GetString(PasswordKey(index));
        // Skipping both halves keeps the lists parallel. If pair 2 of 3 lacks its password, pair 3
        // lands at index 1, and the next write stores it as pair 2.
        if (account.isEmpty() || password.isEmpty()) continue;
        lstAcc += account;
        lstPW += password;
    }
}

void UMO::WriteLoginLog(const QStringList& lstAcc, const QStringList& lstPW) {
    if (lstAcc.size() != lstPW.size()) return;
    const SQLTransaction together;
    for (qsizetype index = 0; index < lstAcc.size(); ++index) {
        SetString(AccountKey(index), lstAcc[index]);
        SetString(PasswordKey(index), lstPW[index]);
    }
    // Reading stops at this count, so it must match the pairs written above.
    SetInt("AccLogCount", static_cast<int>(lstAcc.size()));
}

bool UMO::EraseLoginLog(const QString& acc) {
    QStringList accounts;
    QStringList passwords;
    ReadLoginLog(accounts, passwords);
    const qsizetype index = accounts.indexOf(acc);
    if (index < 0) return false;

    accounts.removeAt(index);
    passwords.removeAt(index);
    WriteLoginLog(accounts, passwords);
    if (accounts.isEmpty()) {
        RemoveKey("LastAccIndex");
    } else {
        // The removal shifts later indexes, so the remembered choice goes back to the first
        // account.
        SetInt("LastAccIndex", 0);
    }
    return true;
}
