/*
 * Fingerprints the installed program from file facts, and tells a development build by the absence
 * of compiler optimization.
 */
#include "engine/device/build.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>

#include "version.h"

QString Build::Identifier() {
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(kDarkChessVersion);
    for (const QString& path :
         {QCoreApplication::applicationFilePath(), QCoreApplication::applicationDirPath() + "/darkchess.rcc"}) {
        // Size and modification time stand in for the contents, so a large asset package needn't
        // be read.
        const QFileInfo file(path);
        hash.addData(QByteArray::number(file.size()) + ' ' +
                     QByteArray::number(file.lastModified().toMSecsSinceEpoch()));
    }
    return hash.result().toHex();
}

bool Build::IsDevelopment() {
#ifdef __OPTIMIZE__
    return false;
#else
    return true;
#endif
}
