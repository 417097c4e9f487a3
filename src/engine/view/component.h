#pragma once

#include <QQmlParserStatus>

#include "engine/assets/assets.h"
#include "engine/assets/qml_types.h"
#include "engine/core/task.h"
#include "engine/view/node.h"

/// Declares a member that every template of the component must set.
#define VIEW_FIELD(Type, name)                 \
    Q_PROPERTY(Type name MEMBER name REQUIRED) \
    Type name {}

/// Declares a member that a template may set, with the value it has otherwise.
#define OPTIONAL_FIELD(Type, name, initial) \
    Q_PROPERTY(Type name MEMBER name)       \
    Type name = initial

/// Behaviour that a template declares on a screen object:
///
///     Node {
///         Toast { m_Text: message }
///         Label { id: message }
///     }
///
/// Its life: Awake (the whole template exists, whether active or not; in the order of declaration), OnEnable, Start
/// (before its first Update), Update each frame, OnDisable, OnDestroy. OnEnable and OnDisable follow the node's
/// coming on and going off screen, and Start and Update run only in between.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    Component() = default;
    ~Component() override;

    /// The screen object that carries the component.
    Node* View() const { return m_View; }

    /// A component beside this one.
    template <class T>
    T* GetComponent() const {
        return m_View->GetComponent<T>();
    }

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_isRunning; }

    /// Every active and enabled component of a class or interface, oldest first.
    template <class T>
    static QList<T*> FindAll() {
        QList<T*> matches;
        for (Component* component : Live()) {
            auto* match = dynamic_cast<T*>(component);
            if (match && component->m_isRunning) matches += match;
        }
        return matches;
    }

    /// The hold on the template that this component's view was made from. It is released with the view.
    AssetHandle ResourceHandle;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// A component that has no Update of its own is called once and then left out of the frames.
    virtual void Update() { m_hasUpdate = false; }
    virtual void LateUpdate() { m_hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class Node;
    friend Node* Instantiate(QQmlComponent* source, QQuickItem* parent);

    void classBegin() final;
    void componentComplete() final;
    void FollowView();
    void TearDown();

    /// Holds none where a component has gone since the last frame.
    static std::vector<Component*>& Live();
    /// Of those, the ones whose Update or LateUpdate may do something.
    static std::vector<Component*>& Updating();
    static std::vector<Component*>& LateUpdating();
    static void AwakeNewcomers();
    static void UpdateAll();
    static void LateUpdateAll();

    Node* m_View = nullptr;
    bool m_isEnabled = true;
    bool m_isComplete = false;
    bool m_isAwake = false;
    bool m_isRunning = false;
    bool m_isStarted = false;
    bool m_isDestroyed = false;
    bool m_hasUpdate = true;
    bool m_hasLateUpdate = true;
};

/// Makes a copy of a template under `parent`; with no parent the copy outlives the scenes. None, with a log line,
/// when the template is faulty.
Node* Instantiate(QQmlComponent* source, QQuickItem* parent);

/// Loads the template `key`, makes a copy, and hands the template's handle to the `T` on the copy's root. None when
/// the template can't be loaded; throws when it has no such component.
template <std::derived_from<Component> T>
T* Spawn(const QString& key, QQuickItem* parent) {
    AssetHandle handle = Assets::LoadTemplate(key);
    Node* view = handle.IsValid() ? Instantiate(handle.Template(), parent) : nullptr;
    if (!view) return nullptr;
    T* component = view->GetComponent<T>();
    if (!component) {
        Destroy(view);
        throw std::logic_error("The template " + key.toStdString() + " has no " + T::staticMetaObject.className());
    }
    component->ResourceHandle = std::move(handle);
    return component;
}
