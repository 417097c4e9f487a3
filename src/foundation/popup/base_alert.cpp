#include "foundation/popup/base_alert.h"

#include <QCursor>

#include "engine/tween/tweens.h"
#include "foundation/popup/alert_manager.h"

REGISTER_QML_TYPE(BaseAlert);

namespace {

constexpr float kMaskAlpha = 0.8F;
constexpr double kScaleSeconds = 0.2;

}  // namespace

void BaseAlert::Init() {
    m_Mask->SetColor(QColor::fromRgbF(0, 0, 0, kMaskAlpha));
    m_Mask->setCursor(Qt::ArrowCursor);  // Or the buttons beneath it would still show their hand.
    View()->SetActive(false);
}

void BaseAlert::Show() {
    View()->SetActive(true);
    AlertManager::ShowAlert(this);
}

void BaseAlert::Dismiss() {
    if (BeginDismiss()) Cleanup();
}

void BaseAlert::SetMaskVisible(bool visible) {
    m_Mask->SetColor(QColor::fromRgbF(0, 0, 0, visible && !IsNoMask ? kMaskAlpha : 0));
}

bool BaseAlert::IsMaskVisible() const { return !IsNoMask && m_Mask->Color().rgba() != 0; }

void BaseAlert::AppendCleanup(const Tween& closing) {
    closing.SetLink(View()).OnComplete([this] { Cleanup(); });
}

void BaseAlert::Cleanup() {
    emit OnDismiss();
    SetMaskVisible(false);
    AlertManager::Clean();
    Destroy(View());
}

void BaseAlert::ScaleIn(Node* panel) {
    panel->SetScale(0);
    Tweens::Scale(panel, 1, kScaleSeconds).SetEase(Ease::OutBack).SetLink(View());
}

void BaseAlert::ScaleOut(Node* panel) {
    if (BeginDismiss()) AppendCleanup(Tweens::Scale(panel, 0, kScaleSeconds).SetEase(Ease::InBack));
}

void BaseAlert::OnDestroy() {
    // A popup that goes with its parent must not stay on the stack and swallow the back key.
    m_isDead = true;
    AlertManager::Remove(this);
}
