/*
 * Static initialisers in other files fill a map of postponed registrations, RegisterClasses runs
 * them, and RegisterTemplate adds QML files under names that no C++ class has taken.
 */
#include "engine/assets/qml_types.h"

#include <map>
#include <string_view>

namespace {

auto& Classes() {
    // Being local to the function, the map exists on first use, whichever file's initialisers run
    // first.
    static std::map<std::string_view, void (*)(const char*)> classes;
    return classes;
}

}  // namespace

bool QmlTypes::Enlist(const char* name, void (*registration)(const char*)) {
    return Classes().emplace(name, registration).second;
}

void QmlTypes::RegisterClasses() {
    for (const auto& [name, registration] : Classes()) registration(name.data());
}

void QmlTypes::RegisterTemplate(const QString& name, const QUrl& url) {
    const std::string type = name.toStdString();
    if (Classes().contains(type)) return;
    if (name.endsWith("Theme")) {
        qmlRegisterSingletonType(url, kModule, 1, 0, type.c_str());
    } else {
        qmlRegisterType(url, kModule, 1, 0, type.c_str());
    }
}
