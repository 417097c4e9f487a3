#pragma once

#include <QStringList>

/// The accounts that the login panel remembers, with their passwords at the same indexes.
namespace UMO {

void ReadLoginLog(QStringList& lstAcc, QStringList& lstPW);
/// Does nothing when the lists differ in length.
void WriteLoginLog(const QStringList& lstAcc, const QStringList& lstPW);
/// False when the account is not remembered.
bool EraseLoginLog(const QString& acc);

}  // namespace UMO
