#pragma once

#include <QQmlEngine>

/// The QML module `DarkChess`: every registered C++ class and every template.
namespace QmlTypes {

inline constexpr const char* kModule = "DarkChess";

/// Puts a registration off until RegisterClasses, since it is asked for before main() has begun.
bool Enlist(const char* name, void (*registration)(const char* name));
void RegisterClasses();
/// A template whose name ends in "Theme" is a singleton.
void RegisterTemplate(const QString& name, const QUrl& url);

template <class T>
void Register(const char* name) {
    qmlRegisterType<T>(kModule, 1, 0, name);
}

}  // namespace QmlTypes

/// Lets templates create `Class`. It goes into the class's .cpp file.
#define REGISTER_QML_TYPE(Class) \
    [[maybe_unused]] static const bool s_is##Class##Enlisted = QmlTypes::Enlist(#Class, &QmlTypes::Register<Class>)
