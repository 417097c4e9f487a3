#pragma once

#include "engine/view/label.h"
#include "foundation/popup/i_back.h"
#include "foundation/widgets/y_button.h"

/// A full-screen panel whose title bar slides in from the left and whose content slides in from the right. A panel's
/// own component finds this one beside it.
class BasePanel : public Component, public IBack {
    Q_OBJECT

public:
    /// The title is an entry of the table "UMOCommon".
    void InitBasePanel(const QString& titleKey) { InitBasePanel("UMOCommon", titleKey); }
    void InitBasePanel(const QString& titleTable, const QString& titleKey);
    /// Puts the title bar and the content just off screen.
    void ResetPosition();

    /// Completes after OnReady.
    Task<> Show();
    /// Slides out and destroys the view. Ignored while the panel slides, either way.
    void GoBack() override;

    /// The slide-in has ended. It stays so while the panel leaves.
    bool IsReady() const { return m_isReady; }
    void SetReady(bool ready) { m_isReady = ready; }
    /// The slide-out has begun.
    bool IsDead() const { return m_isDead; }

signals:
    void OnReady();
    /// The slide-out has just begun.
    void OnBack();
    /// The slide-out has ended, and the view is about to go.
    void OnDismiss();
    void OnUpdateShowing();
    void OnUpdateDismissing();

private:
    Node* TitleBar() const { return m_Title->Parent(); }
    Task<> SlideOut();

    VIEW_FIELD(Label*, m_Title);
    VIEW_FIELD(YButton*, m_Back);
    VIEW_FIELD(Node*, m_MaskRT);
    bool m_isReady = false;
    bool m_isDead = false;
};
