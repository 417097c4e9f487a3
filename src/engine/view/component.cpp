/*
 * Runs the life of components. The QML engine calls classBegin and componentComplete, which note a
 * newcomer and its view; AwakeNewcomers wakes those that are complete, and from then on FollowView
 * turns them on and off. UpdateAll and LateUpdateAll walk their lists by index, so a component
 * that goes leaves a null in its place, to be cleared at the start of a later pass. TearDown ends
 * the life with OnDisable and OnDestroy.
 */
#include "engine/view/component.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlInfo>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/view/screen.h"

namespace {

/// Created by a template and not yet awake, in the order of declaration.
QList<QPointer<Component>> s_Newcomers;
/// A component has gone, and the lists hold none in its place.
bool s_hasGaps = false;

}  // namespace

Component::~Component() {
    for (auto* list : {&Live(), &Updating(), &LateUpdating()}) std::ranges::replace(*list, this, nullptr);
    s_hasGaps = true;
    if (m_View) m_View->m_Components.removeOne(this);
}

std::vector<Component*>& Component::Live() {
    static std::vector<Component*> live;
    return live;
}

std::vector<Component*>& Component::Updating() {
    static std::vector<Component*> updating;
    return updating;
}

std::vector<Component*>& Component::LateUpdating() {
    static std::vector<Component*> updating;
    return updating;
}

void Component::SetEnabled(bool enabled) {
    m_isEnabled = enabled;
    FollowView();
}

void Component::classBegin() {
    // The parent is still the object that the template wrote around this one. A default property alias may change it.
    m_View = qobject_cast<Node*>(parent());
    if (!m_View) {
        qmlWarning(this) << "A component belongs directly inside a Node";
        return;
    }
    m_View->m_Components += this;
    connect(m_View, &QObject::destroyed, this, [this] { m_View = nullptr; });
    s_Newcomers += this;
}

void Component::componentComplete() {
    if (m_View) setParent(m_View);
    m_isComplete = true;
}

void Component::AwakeNewcomers() {
    // Awake may make further copies, and each of those wakes only its own components.
    QList<QPointer<Component>> batch;
    for (const auto& component : std::exchange(s_Newcomers, {})) {
        // A component whose template is still being created goes back on the list and waits for a
        // later call.
        if (component) (component->m_isComplete ? batch : s_Newcomers) += component;
    }
    for (const auto& component : batch) {
        if (!component || component->m_isDestroyed) continue;
        for (auto* list : {&Live(), &Updating(), &LateUpdating()}) list->push_back(component);
        Guarded([&] { component->Awake(); });
        component->m_isAwake = true;
    }
    // A second pass, so that no OnEnable of the batch runs before all of it has been through
    // Awake.
    for (const auto& component : batch) {
        if (!component || component->m_isDestroyed) continue;
        connect(component->m_View, &QQuickItem::visibleChanged, component, &Component::FollowView);
        component->FollowView();
    }
}

void Component::FollowView() {
    const bool shouldRun = m_isAwake && m_isEnabled && !m_isDestroyed && m_View->isVisible();
    // The hooks run only on a change, so calling this again in the same state does nothing.
    if (std::exchange(m_isRunning, shouldRun) == shouldRun) return;
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    // Set first, so that FollowView below finds that the component should stop, and OnDisable runs
    // ahead of OnDestroy. A component that never woke gets neither.
    m_isDestroyed = true;
    disconnect(m_View, &QQuickItem::visibleChanged, this, nullptr);
    detail::Flow::CancelOwnedBy(this);
    FollowView();
    if (m_isAwake) Guarded([this] { OnDestroy(); });
    ResourceHandle = {};
}

void Component::UpdateAll() {
    AwakeNewcomers();
    if (std::exchange(s_hasGaps, false)) std::erase(Live(), nullptr);
    // The base Update clears m_hasUpdate, so an override that calls it loses its place here.
    std::erase_if(Updating(), [](const Component* component) { return !component || !component->m_hasUpdate; });
    // By index and up to today's count: an update may add components, and those start next frame.
    for (size_t i = 0, count = Updating().size(); i < count; ++i) {
        Component* component = Updating()[i];
        if (!component || !component->m_isRunning) continue;
        Guarded([component] {
            // Marked as started before Start is called, so that it runs only once even if it
            // throws. Start may also disable the component, hence the second look at m_isRunning.
            if (!std::exchange(component->m_isStarted, true)) component->Start();
            if (component->m_isRunning) component->Update();
        });
    }
}

void Component::LateUpdateAll() {
    std::erase_if(LateUpdating(), [](const Component* component) { return !component || !component->m_hasLateUpdate; });
    for (size_t i = 0, count = LateUpdating().size(); i < count; ++i) {
        Component* component = LateUpdating()[i];
        if (component && component->m_isRunning && component->m_isStarted) {
            Guarded([component] { component->LateUpdate(); });
        }
    }
}

Node* Instantiate(QQmlComponent* source, QQuickItem* parent) {
    QQmlContext* context = source->creationContext();
    std::unique_ptr<QObject> copy(source->beginCreate(context ? context : Engine::Qml().rootContext()));
    auto* node = qobject_cast<Node*>(copy.get());
    // The parent has to be in place before completeCreate, which leads to componentComplete:
    // ScaledCanvas, for one, reads its parentItem there.
    if (node) node->SetParent(parent ? parent : Screen::Instance().PersistentRoot());
    if (copy) source->completeCreate();
    if (!node || source->isError()) {
        qWarning("%s gives no Node: %s", qPrintable(source->url().toString()), qPrintable(source->errorString()));
        return nullptr;
    }
    // Keeps the QML engine's garbage collector from deleting the node; from here on C++ code
    // decides when it goes.
    QQmlEngine::setObjectOwnership(copy.release(), QQmlEngine::CppOwnership);
    Component::AwakeNewcomers();
    return node;
}
