#pragma once

#include "engine/scene/scene_entry_point.h"

/// Covers one change of scene. It is destroyed when the change is over, however it ended.
class TransitionHandle {
public:
    virtual ~TransitionHandle() = default;
    virtual Task<> Start() = 0;
    virtual void Report(float progress) = 0;
    virtual Task<> End() = 0;
};

class TransitionDirector {
public:
    virtual ~TransitionDirector() = default;
    virtual std::unique_ptr<TransitionHandle> CreateHandle() = 0;
};

/// A scene's screen objects, on the screen for as long as this lives. A scene is a template with its name as key.
class LoadedScene {
public:
    /// Scenes of a higher `depth` cover the others. Throws when the template can't be loaded.
    explicit LoadedScene(const QString& name, int depth = 0);
    LoadedScene(const LoadedScene&) = delete;
    LoadedScene& operator=(const LoadedScene&) = delete;
    ~LoadedScene();

    const QString& Name() const { return m_Name; }
    Node* Root() const { return m_Root; }

private:
    QString m_Name;
    AssetHandle m_Handle;
    QPointer<Node> m_Root;
};

/// Keeps the one active scene and replaces it, one change at a time.
class Navigator : public QObject {
    Q_OBJECT

public:
    Navigator();
    ~Navigator() override;
    static Navigator& Instance();

    /// Runs: the transition's Start; the old scene's OnExit and OnFinalize; the new scene's creation and
    /// OnInitialize; the transition's End; OnEnter. A request before OnEnter has begun is dropped.
    Task<> Replace(QString scene, std::shared_ptr<TransitionDirector> director = nullptr, std::any data = {});
    bool IsChanging() const { return m_isChanging; }

    QString ActiveSceneName() const { return m_Scene ? m_Scene->Name() : QString(); }
    /// The root of the active scene, or none. It is set from the moment the scene's components wake.
    Node* ActiveRoot() const;
    SceneEntryPoint* ActiveEntryPoint() const;
    /// A screen object of the active scene by its path, such as "TopCamera/Canvas"; none when there is none.
    Node* Find(const QString& path) const;

private:
    Task<> Change(QString scene, std::shared_ptr<TransitionHandle> transition, std::any data);

    std::unique_ptr<LoadedScene> m_Scene;
    bool m_isChanging = false;
};
