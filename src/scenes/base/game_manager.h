#pragma once

#include "scenes/base/base_scene.h"

class Camera;

/// What every game needs around its table: the banner advert with the room made for it, the way out when the link
/// closes, and a back key that waits while the table is busy.
class GameManager : public BaseScene {
    Q_OBJECT

public:
    static inline QPointer<GameManager> Instance;

    /// The game runs on the device, with no game server.
    bool IsSingle = false;
    /// A banner was asked for, and has not been hidden since.
    bool IsAdShowing = false;

    Task<> OnInitialize(std::any data, ProgressSink progress) override;
    /// False leaves the key to the game's own way out.
    bool BackBtnAction() override;

    void ShowBanner();
    void HideBanner();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAdShown();
    void OnAdHiden();
    void OnGSDisconnected();

    QPointer<Camera> m_BGCamera;
};
