#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QQmlComponent;
class QUrl;

/// A counted hold on a loaded template. Dropping the last copy releases the template.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<QQmlComponent> loaded) : m_Template(std::move(loaded)) {}

    bool IsValid() const { return m_Template != nullptr; }
    QQmlComponent* Template() const { return m_Template.get(); }

private:
    std::shared_ptr<QQmlComponent> m_Template;
};

/// The catalogue of everything packaged with the program. A template's key is its file name without ".qml".
namespace Assets {

/// Maps the package that lies beside the program. False when it is missing or damaged.
[[nodiscard]] bool Mount();
/// Makes every template a type of the QML module `DarkChess`, unless a C++ type has its name.
void IndexTemplates();

/// Invalid, with a log line, when there is no such template or it does not compile.
AssetHandle LoadTemplate(const QString& key);
/// Puts the template at `url` into the catalogue, in place of any that has the key.
void Provide(const QString& key, const QUrl& url);
/// Takes a template out of the catalogue, so that loading it fails.
void Withdraw(const QString& key);
/// The holds that exist on all templates together.
long LiveHandles();

/// The bytes of a file below assets/, such as "sound/click.ogg". They stay valid for the life of the process.
std::optional<QByteArray> Read(const QString& path);

}  // namespace Assets
