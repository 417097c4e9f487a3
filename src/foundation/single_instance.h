#pragma once

#include "engine/view/component.h"
#include "engine/view/screen.h"
#include "foundation/util/log.h"

/// For a component `T` of which one lives for the whole process, across scenes.
template <class T>
class SingleInstance {
public:
    /// None, with a log line, before there is one.
    static T* Instance() {
        if (!s_Instance) {
            YUtil::LogError(QString("There is no %1 found. Please create one!!").arg(T::staticMetaObject.className()));
        }
        return s_Instance;
    }
    static bool HasInstance() { return s_Instance != nullptr; }

protected:
    /// Makes this the one instance. If there is another already, this one destroys its view and the answer is false.
    bool BecomeInstance() {
        T* self = static_cast<T*>(this);
        if (s_Instance && s_Instance != self && !s_Instance->View()->IsDestroyed()) {
            Destroy(self->View());
            return false;
        }
        s_Instance = self;
        self->View()->SetParent(Screen::Instance().PersistentRoot());
        return true;
    }

private:
    static inline QPointer<T> s_Instance;
};
