#pragma once

#include "engine/scene/scene_entry_point.h"
#include "scenes/base/busy_hold.h"
#include "scenes/base/scene_data.h"

class Progress;
enum class Orientation;

/// The entry point of every scene: its life cycle, its busy flag and one progress overlay, the data handed to it,
/// the fit to the screen and the back key.
class BaseScene : public SceneEntryPoint, public ISceneLife {
    Q_OBJECT

public:
    /// The active scene, or none.
    static BaseScene* Current();

    Task<> OnInitialize(std::any data, ProgressSink progress) override;
    Task<> OnEnter() override;
    Task<> OnExit() override;
    Task<> OnFinalize() override;

    bool IsSceneStarted() const { return m_isSceneStarted; }
    bool IsSceneDead() const override { return m_isSceneDead; }
    bool IsSceneReady() const { return m_isSceneStarted && !m_isSceneDead; }

    /// No flow may start: the scene is not ready, or shows its overlay, or a flow has set the flag.
    bool IsSceneBusy() const;
    /// The flag alone, for what no scope holds. Flows use TryBusy.
    void SetSceneBusy(bool isBusy);
    /// Takes the flag and shows the overlay. The hold is empty, and nothing happens, when the scene is busy.
    BusyHold TryBusy(Overlay overlay = Overlay::None);
    /// The same without the test. It takes over from whichever hold there is.
    BusyHold HoldBusy(Overlay overlay = Overlay::None);
    /// Dismisses the overlay and clears the flag, whoever holds them.
    void EndBusy();

    /// Does nothing while the overlay is shown.
    void ShowProgress(bool isNoMask);
    void DismissProgress();

    /// The parent of every popup, panel and toast.
    Node* TopTransform() const { return m_TopTransform; }
    /// The 2D game layer; none in a scene without one.
    Node* GameTransform() const { return m_GameTransform; }

    /// A value of the scene data: the empty text when the scene got no data, no text when the key is missing.
    QString operator[](const QString& key) const;
    /// Does nothing when the scene got no data.
    void SetValue(const QString& key, const QString& value);

    /// Whether the key was handled: it closes the top popup, also while the scene enters, or steps back in an open
    /// view; it is swallowed before the scene has started and once it leaves. An override calls this first.
    virtual bool BackBtnAction();

    /// Fits the main camera to what the banner advert leaves of the screen, then lays the native views out again.
    Task<> UpdateCameraViewport();

protected:
    void Awake() override;
    void Update() override;

    /// Localizes the main canvas.
    virtual Task<> LoadResourcesAsync(ProgressSink progress);
    /// The game's one-time start-up; false when it failed. Only the start-up scene asks for it.
    virtual Task<bool> Init();

private:
    friend class BusyHold;

    bool IsProgressShown() const;
    void FollowScreen();

    bool m_isSceneStarted = false;
    bool m_isSceneDead = false;
    bool m_isSceneBusy = false;
    /// Changes with every write of the flag. Only the hold that bears it acts.
    int m_iBusyTicket = 0;
    QPointer<Node> m_TopTransform;
    QPointer<Node> m_GameTransform;
    std::optional<SceneData::Values> m_SceneData;
    int m_iLastScreenWidth = 0;
    int m_iLastScreenHeight = 0;
    Orientation m_LastOrientation{};
    QPointer<Progress> m_Progress;
};
