#include "engine/core/folders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
QString s_Data;
}

QString Folders::DefaultData() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/darkchess";
}

bool Folders::UseData(const QString& path) {
    if (path.isEmpty() || !QDir().mkpath(path)) return false;
    const QDir folder(path);
    if (!QTemporaryFile(folder.filePath("probe")).open()) return false;
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return false;
    s_Data = folder.canonicalPath();
    return folder.mkpath("cache");
}

QString Folders::Data() { return s_Data; }

QString Folders::Cache() { return s_Data + "/cache"; }

QString Folders::StreamingAssets() { return ":/assets/pages"; }
