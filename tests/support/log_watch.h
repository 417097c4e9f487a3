#pragma once

#include <QStringList>

/// Records the log, and fails the running test on any warning that it was not told to expect.
namespace LogWatch {

void Install();
void Allow(const QString& part);
QStringList Lines();

}  // namespace LogWatch
