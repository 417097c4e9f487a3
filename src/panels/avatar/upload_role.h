#pragma once

#include "engine/view/picture.h"
#include "platform/roles/umo_role.h"

/// The cut-out figure whose face is a player's uploaded picture. It runs one action at a time: the idle loop, or an
/// expression that falls back to it.
class UploadRole : public Component {
    Q_OBJECT

public:
    double GetAlpha() const { return m_CanvasGroup->opacity(); }
    void SetAlpha(double alpha) { m_CanvasGroup->setOpacity(alpha); }
    Picture* GetIconImage() const { return m_ImageIcon; }

    /// Stops the running action where it stands and starts this one; a value that names no action starts nothing.
    void ShowAction(UMORole::Action action);

private:
    /// The pictures that an action shows, as indices into the fields below.
    struct Look {
        int head = 0;
        int handPose = 0;
        QList<int> extraHands = {};
        QList<int> decorations = {};
    };

    Task<> RunAction(UMORole::Action action);
    void SetUp(const Look& look);
    void ResetIconPosition();
    /// Lets a tween play until it ends or the action does.
    void Play(const Tween& tween) { tween.SetLink(m_CTS); }
    void Loop(const Tween& tween, LoopType type = LoopType::Restart) { Play(tween.SetLoops(Tween::kForever, type)); }

    Task<> IdleHead();
    Task<> IdleHands();

    void ActionNormal();
    void ActionHappy();
    void ActionCry();
    void ActionAngry();
    void ActionSurprise();
    void ActionNervous();
    void ActionPride();
    void ActionWait();
    void ActionTap();

    VIEW_FIELD(Node*, m_CanvasGroup);
    VIEW_FIELD(Picture*, m_ImageIcon);
    VIEW_FIELD(Picture*, m_ImageBody);
    VIEW_FIELD(QList<Node*>, m_ImageLeftHand);
    VIEW_FIELD(QList<Node*>, m_ImageRightHand);
    /// Each rests at the anchored position (0, 0).
    VIEW_FIELD(QList<Node*>, m_ImageHand);
    VIEW_FIELD(QList<Node*>, m_ImageHead);
    VIEW_FIELD(QList<Node*>, m_Others);

    CancelSource m_CTS;
};
