/*
 * Slides a titled panel in and out and signals each stage. InitBasePanel wires the back button and
 * parks both halves off screen, Show brings them in and marks the panel ready, and GoBack then
 * starts the one slide-out that ends by destroying the view.
 */
#include "panels/base_panel.h"

#include "engine/core/wait.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/extensions_localization.h"

REGISTER_QML_TYPE(BasePanel);

namespace {

constexpr double kSlideSeconds = 0.2;

}  // namespace

void BasePanel::InitBasePanel(const QString& titleTable, const QString& titleKey) {
    ExtensionsLocalization::SetLocalizedString(m_Title, titleTable, titleKey);
    connect(m_Back, &YButton::OnClick, this, [this] {
        SoundManager::CancelSound();
        GoBack();
    });
    ResetPosition();
}

void BasePanel::ResetPosition() {
    TitleBar()->SetAnchoredX(-TitleBar()->width());
    m_MaskRT->SetAnchoredX(m_MaskRT->width());
}

Task<> BasePanel::Show() {
    ResetPosition();
    const Tween bar = Tweens::MoveX(TitleBar(), 0, kSlideSeconds);
    const Tween content = Tweens::MoveX(m_MaskRT, 0, kSlideSeconds).OnUpdate([this] { emit OnUpdateShowing(); });
    co_await WhenAll({bar.AsTask(), content.AsTask()});
    m_isReady = true;
    emit OnReady();
}

void BasePanel::GoBack() {
    // A press during a slide still sounds but does nothing more. The flag is set before SlideOut
    // starts, so a second press cannot start another.
    if (m_isDead || !m_isReady) return;
    m_isDead = true;
    SlideOut();
}

Task<> BasePanel::SlideOut() {
    TitleBar()->SetAnchoredX(0);
    m_MaskRT->SetAnchoredX(0);
    const Tween bar = Tweens::MoveX(TitleBar(), -TitleBar()->width(), kSlideSeconds);
    const Tween content =
        Tweens::MoveX(m_MaskRT, m_MaskRT->width(), kSlideSeconds).OnUpdate([this] { emit OnUpdateDismissing(); });
    emit OnBack();
    co_await WhenAll({bar.AsTask(), content.AsTask()});
    // Emitted before the destruction, so that listeners still find the view.
    emit OnDismiss();
    Destroy(View());
}
