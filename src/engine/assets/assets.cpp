/*
 * Maps each template key to a URL and hands out compiled components. LoadTemplate compiles at the
 * first request, then shares that component while a handle to it lives, as the catalogue holds
 * only a weak reference. Mount has to succeed before IndexTemplates or Read can find packaged
 * files.
 */
#include "engine/assets/assets.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QQmlComponent>
#include <QResource>

#include "engine/assets/qml_types.h"
#include "engine/engine.h"

namespace {

struct Entry {
    QUrl url;
    std::weak_ptr<QQmlComponent> loaded;
};

QHash<QString, Entry> s_Templates;

}  // namespace

bool Assets::Mount() { return QResource::registerResource(QCoreApplication::applicationDirPath() + "/darkchess.rcc"); }

void Assets::IndexTemplates() {
    QDirIterator files(":/src", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        const QString key = file.baseName();
        const QUrl url("qrc" + file.filePath());
        // Only logged: Provide then overwrites, so the file found last keeps the key.
        if (s_Templates.contains(key)) qWarning("Two templates are called %s", qPrintable(key));
        Provide(key, url);
        QmlTypes::RegisterTemplate(key, url);
    }
}

AssetHandle Assets::LoadTemplate(const QString& key) {
    const auto entry = s_Templates.find(key);
    if (entry == s_Templates.end()) {
        qWarning("There is no template %s", qPrintable(key));
        return {};
    }
    if (auto loaded = entry->loaded.lock()) return AssetHandle(std::move(loaded));

    const auto loaded = std::make_shared<QQmlComponent>(&Engine::Qml(), entry->url);
    if (!loaded->isReady()) {
        qWarning("%s", qPrintable(loaded->errorString()));
        return {};
    }
    // Stored only after a good compile, so a failed template is tried anew at the next call.
    entry->loaded = loaded;
    return AssetHandle(loaded);
}

// The fresh entry forgets a component loaded under the key: handles to it stay valid, but
// LiveHandles no longer counts them.
void Assets::Provide(const QString& key, const QUrl& url) { s_Templates.insert(key, {url, {}}); }

void Assets::Withdraw(const QString& key) { s_Templates.remove(key); }

long Assets::LiveHandles() {
    long count = 0;
    for (const Entry& entry : std::as_const(s_Templates)) count += entry.loaded.use_count();
    return count;
}

std::optional<QByteArray> Assets::Read(const QString& path) {
    const QResource file(":/assets/" + path);
    // A folder is valid too but has no data, so it gives nothing.
    if (!file.isValid() || !file.data()) return std::nullopt;
    return file.uncompressedData();
}
