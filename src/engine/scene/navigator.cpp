/*
 * Replaces the scene on screen by another, one change at a time. The old entry point is taken
 * through its exit steps, its scene is destroyed, and the new one is built and initialized, with
 * an optional transition around it all. The entry point is looked up among the screen's items each
 * time it is needed, not stored.
 */
#include "engine/scene/navigator.h"

#include <malloc.h>

#include <QScopedValueRollback>

#include "engine/view/screen.h"

namespace {
Navigator* s_Instance = nullptr;
}

LoadedScene::LoadedScene(const QString& name, int depth) : m_Name(name), m_Handle(Assets::LoadTemplate(name)) {
    if (m_Handle.IsValid()) m_Root = Instantiate(m_Handle.Template(), Screen::Instance().SceneRoot());
    // Covers both an invalid handle and a template that gives no root, so a finished object starts
    // out with a root.
    if (!m_Root) throw std::runtime_error("The scene " + name.toStdString() + " can't be loaded");
    m_Root->setZ(depth);
}

LoadedScene::~LoadedScene() { Destroy(m_Root); }

Navigator::Navigator() { s_Instance = this; }

Navigator::~Navigator() {
    // The scene goes while Instance still works, as its components may ask for the navigator when
    // they are destroyed.
    m_Scene.reset();
    s_Instance = nullptr;
}

Navigator& Navigator::Instance() {
    assert(s_Instance);
    return *s_Instance;
}

Task<> Navigator::Replace(QString scene, std::shared_ptr<TransitionDirector> director, std::any data) {
    // A request made during a change is dropped, not queued.
    if (m_isChanging) co_return;
    co_await Change(scene, director ? director->CreateHandle() : nullptr, data);
    // The change is over by now and its flag released, so OnEnter may itself start the next one.
    co_await ActiveEntryPoint()->OnEnter();
}

Task<> Navigator::Change(QString scene, std::shared_ptr<TransitionHandle> transition, std::any data) {
    // Restores the flag on an exception too; otherwise one failed change would block all later
    // ones.
    const QScopedValueRollback changing(m_isChanging, true);
    // Loaded first, so that a faulty template leaves the player where they are.
    const AssetHandle next = Assets::LoadTemplate(scene);
    if (!next.IsValid()) throw std::runtime_error("The scene " + scene.toStdString() + " can't be loaded");

    if (transition) co_await transition->Start();
    if (SceneEntryPoint* leaving = ActiveEntryPoint()) {
        co_await leaving->OnExit();
        co_await leaving->OnFinalize();
    }
    // A plain assignment would build the new scene before destroying the old one, and lookups made
    // meanwhile could find the old root.
    m_Scene.reset();
    m_Scene = std::make_unique<LoadedScene>(scene);

    SceneEntryPoint* entering = ActiveEntryPoint();
    if (!entering) throw std::logic_error("The scene " + scene.toStdString() + " has no entry point");
    // The scene may keep this callback, which holds the transition only weakly; without a living
    // one, progress is dropped.
    co_await entering->OnInitialize(data, [weak = std::weak_ptr(transition)](float progress) {
        if (const auto handle = weak.lock()) handle->Report(progress);
    });
    if (transition) co_await transition->End();
    malloc_trim(0);  // The old scene's pictures are gone by now, and the allocator would keep their megabytes.
}

Node* Navigator::ActiveRoot() const {
    // Asked of the screen, since a scene's components look for their roots while it is still being made.
    for (QQuickItem* item : Screen::Instance().SceneRoot()->childItems()) {
        auto* root = qobject_cast<Node*>(item);
        // A destroyed root may still be listed until it is deleted, so it is passed over.
        if (root && !root->IsDestroyed() && root->GetComponent<SceneEntryPoint>()) return root;
    }
    return nullptr;
}

SceneEntryPoint* Navigator::ActiveEntryPoint() const {
    const Node* root = ActiveRoot();
    return root ? root->GetComponent<SceneEntryPoint>() : nullptr;
}

Node* Navigator::Find(const QString& path) const {
    const Node* root = ActiveRoot();
    return root ? root->Find(path) : nullptr;
}
