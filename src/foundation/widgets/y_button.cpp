/*
 * Turns the pointer signals of a node into press, release, click and switch events, and shows the
 * image that fits the state. State changes mark the button dirty, so that Update redraws once for
 * several changes in a frame. A pointer event is raised only if the button is interactable, the
 * event has a handler and no block is running. All events share one block, so a handled press can
 * swallow the release and the click that follow it.
 */
#include "foundation/widgets/y_button.h"

#include <QCursor>

#include "engine/core/frame_loop.h"
#include "engine/tween/tweens.h"
#include "foundation/util/log.h"

REGISTER_QML_TYPE(YButton);

namespace {

constexpr double kPressSeconds = 0.1;

}  // namespace

void YButton::Awake() {
    View()->SetCatchesPointer(true);
    View()->SetHitTest([this](QPointF local) { return IsHit(local); });
    connect(View(), &Node::PointerDown, this, &YButton::PressStarted);
    connect(View(), &Node::PointerUp, this, &YButton::PressEnded);
    connect(View(), &Node::PointerClick, this, &YButton::TapCompleted);
    // The property writes m_Interactable directly, past SetInteractable, so a binding's change is
    // noticed only through this signal.
    connect(this, &YButton::InteractableChanged, this, [this] { m_isDirty = true; });
    RefreshImages();
    if (m_Switchable) SetChecked(m_bOnOff);
}

void YButton::Update() {
    if (m_isDirty) Redraw();
}

bool YButton::IsBlocked() const { return Time::Now() < m_fBlockEnd; }

// With a block time of 1, an event raised at 5.0 holds back others until the clock reads 6.0.
void YButton::StartBlock() { m_fBlockEnd = Time::Now() + m_BlockTime; }

void YButton::SetInteractable(bool interactable) {
    m_isDirty = true;
    if (std::exchange(m_Interactable, interactable) != interactable) emit InteractableChanged();
}

void YButton::OnInteractableChanged() { Redraw(); }

void YButton::SetSwitchable(bool switchable) {
    m_Switchable = switchable;
    m_isDirty = true;
}

void YButton::SetChecked(bool checked) {
    m_bOnOff = checked;
    if (m_NormalImage) m_NormalImage->SetActive(checked);
    if (m_OffNormalImage) m_OffNormalImage->SetActive(!checked);
    m_isDirty = true;
}

void YButton::PressStarted() {
    // Set ahead of the check, so the button looks pressed even when it has no handler or is
    // blocked.
    SetPressed(true);
    if (!MayFire(InvocationSizeDown())) return;
    emit OnDown();
    StartBlock();
}

void YButton::PressEnded() {
    SetPressed(false);
    if (!MayFire(InvocationSizeUp())) return;
    emit OnUp();
    StartBlock();
}

void YButton::TapCompleted() {
    SetPressed(false);
    if (!m_Interactable) return;
    if (!m_Switchable) {
        if (!MayFire(InvocationSizeClick())) return;
        emit OnClick();
        StartBlock();
    } else if (InvocationSizeSwitch() == 0) {
        // Without a handler for OnSwitch the switch flips even during a block, and starts none.
        m_bOnOff = !m_bOnOff;
    } else if (!IsBlocked()) {
        // A blocked tap doesn't get here, so the state never flips without its handlers hearing of
        // it.
        m_bOnOff = !m_bOnOff;
        emit OnSwitch(m_bOnOff);
        StartBlock();
    }
}

void YButton::SetPressed(bool pressed) {
    m_isPressed = pressed;
    m_isDirty = true;
}

bool YButton::IsHit(QPointF local) const {
    if (!m_ShapedTouch || !m_NormalImage || m_NormalImage->GetSprite().IsNull()) return true;
    // The image may be placed or scaled differently from the button, so the point travels by way
    // of the screen.
    const std::optional<int> alpha = m_NormalImage->AlphaAt(m_NormalImage->ScreenToLocal(View()->LocalToScreen(local)));
    if (!alpha)
        YUtil::LogError(
            "Mask texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write Enabled'");
    // A pixel without a readable alpha counts as 0, which is a miss.
    return alpha.value_or(0) > 0;
}

void YButton::SetImages(Picture* normal, Picture* pressed, Picture* disabled) {
    m_NormalImage = normal;
    m_PressedImage = pressed;
    m_DisabledImage = disabled;
    RefreshImages();
}

void YButton::SetSize(QSizeF size) {
    // Otherwise the next RefreshImages would put the size of the normal image back.
    m_SizeAsImage = false;
    View()->setSize(size);
    for (Picture* image : Images()) image->setSize(size);
}

void YButton::SetNativeSize() {
    for (Picture* image : Images()) image->SetNativeSize();
    SizeAsNormalImage();
}

void YButton::OnImageSizeChanged() { m_SizeAsImage ? SizeAsNormalImage() : SetSize(View()->size()); }

QList<Picture*> YButton::Images() const {
    QList images{m_NormalImage,    m_PressedImage,    m_DisabledImage,
                 m_OffNormalImage, m_OffPressedImage, m_OffDisabledImage};
    images.removeAll(nullptr);
    return images;
}

void YButton::RefreshImages() {
    m_isDirty = true;
    // An image on a node of its own must leave the pointer to the button's node, where the signals
    // are connected.
    for (Picture* image : Images()) image->SetCatchesPointer(image == View());
    if (m_SizeAsImage) SizeAsNormalImage();
}

void YButton::SizeAsNormalImage() {
    if (m_NormalImage) View()->setSize(m_NormalImage->size());
}

void YButton::Redraw() {
    m_isDirty = false;
    const bool off = m_Switchable && !m_bOnOff;
    Picture* const normal = GetNormalImage(off);
    // Being disabled outranks being pressed. A disabled switch that is off and has no
    // m_OffDisabledImage gets null here, so m_OffNormalImage is shown and greyed.
    Picture* const special = !m_Interactable ? GetDisabledImage(off) : m_isPressed ? GetPressedImage(off) : nullptr;
    Picture* const shown = special ? special : normal;

    // An image that is the button's own node is left alone: hiding it would hide the button.
    for (Picture* image : Images()) {
        if (image != View()) image->SetActive(image == shown);
    }
    YUtilUI::SetImageGrayscale(normal, !m_Interactable && !special, m_mapRestoreMaterials, true);
    SetShrunk(m_Interactable && m_isPressed && !special && normal && m_PressedScaleRate > 0);
    View()->setCursor(m_Interactable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void YButton::SetShrunk(bool shrunk) {
    // Redraw calls this each time, and only a real change may start a tween.
    if (std::exchange(m_isShrunk, shrunk) == shrunk) return;
    // The opposite tween may still be running and would pull at the same scale.
    m_CTS.Cancel();
    Tweens::Scale(View(), shrunk ? m_PressedScaleRate : 1, kPressSeconds).SetLink(m_CTS);
}
