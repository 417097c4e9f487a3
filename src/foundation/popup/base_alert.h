#pragma once

#include "engine/tween/tween.h"
#include "engine/view/component.h"
#include "engine/view/picture.h"

/// The base of every popup: a mask that dims the screen, a place on the alert stack, and a dismissal that happens
/// once. Its life is Init (hidden), Show, Dismiss, clean-up.
class BaseAlert : public Component {
    Q_OBJECT

public:
    /// Hides the popup until Show. An override calls this first.
    virtual void Init();
    /// An override calls this first and then starts its opening animation.
    virtual void Show();
    /// Closes at once. An animated override reads `if (BeginDismiss()) AppendCleanup(closingAnimation);`.
    virtual void Dismiss();

    /// Dismissal has begun.
    bool IsDead() const { return m_isDead; }
    /// The back key may act on the popup.
    bool IsCancelable() const { return m_isCancelable; }

    void SetMaskVisible(bool visible);
    bool IsMaskVisible() const;

    /// The mask never dims the screen. It still keeps the pointer from what lies beneath.
    bool IsNoMask = false;

signals:
    /// The popup has closed, whatever closed it. Not raised when it is destroyed with its scene.
    void OnDismiss();

protected:
    /// Marks the popup dead. False when it already was.
    [[nodiscard]] bool BeginDismiss() { return !std::exchange(m_isDead, true); }
    /// Runs Cleanup when `closing` completes.
    void AppendCleanup(const Tween& closing);
    void Cleanup();
    /// The usual animations: `panel` grows with an overshoot; it shrinks, once, and the popup is cleaned up.
    void ScaleIn(Node* panel);
    void ScaleOut(Node* panel);
    void OnDestroy() override;

    VIEW_FIELD(Picture*, m_Mask);
    bool m_isCancelable = true;

private:
    bool m_isDead = false;
};
