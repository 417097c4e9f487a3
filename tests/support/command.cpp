/*
 * Hands a child process all its input, closes the channel so that it sees the end, and turns
 * failure or Qt's default 30-second timeout into an exception.
 */
#include "support/command.h"

#include <QProcess>

QByteArray RunCommand(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished() || process.exitCode() != 0) {
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    }
    return process.readAllStandardOutput();
}
