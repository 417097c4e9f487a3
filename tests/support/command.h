#pragma once

#include <QStringList>

/// Runs a program to its end and gives what it printed. Throws if it fails.
QByteArray RunCommand(const QString& program, const QStringList& arguments, const QByteArray& input = {});
