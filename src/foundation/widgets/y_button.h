#pragma once

#include "engine/view/component.h"
#include "engine/view/picture.h"
#include "foundation/widgets/y_util_ui.h"

/// A button, or an on/off switch, that shows one image per state. Without a pressed image it shrinks while pressed;
/// without a disabled image it greys. Once a handler has run it ignores the pointer for the block time, so that a
/// double tap can't start a flow twice.
class YButton : public Component {
    Q_OBJECT

public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Redraws now instead of in the next frame.
    void OnInteractableChanged();

    bool Switchable() const { return m_Switchable; }
    void SetSwitchable(bool switchable);
    bool IsChecked() const { return m_bOnOff; }
    /// Does not raise OnSwitch.
    void SetChecked(bool checked);

    /// Only the opaque pixels of the normal image take the pointer.
    void SetShapedTouch(bool shaped) { m_ShapedTouch = shaped; }
    /// In seconds; 0 or less means no block.
    void SetBlockTime(double seconds) { m_BlockTime = seconds; }
    void DisablePressedEffect() { m_PressedScaleRate = 0; }

    /// Replaces the images of the "on" state.
    void SetImages(Picture* normal, Picture* pressed, Picture* disabled);
    Picture* GetNormalImage(bool off = false) const { return off ? m_OffNormalImage : m_NormalImage; }
    Picture* GetPressedImage(bool off = false) const { return off ? m_OffPressedImage : m_PressedImage; }
    Picture* GetDisabledImage(bool off = false) const { return off ? m_OffDisabledImage : m_DisabledImage; }

    Node* rectTransform() const { return View(); }
    bool SizeAsImage() const { return m_SizeAsImage; }
    void SetSizeAsImage(bool asImage) { m_SizeAsImage = asImage; }
    /// Sizes the button and all its images.
    void SetSize(QSizeF size);
    /// Gives every image the size of its sprite, and the button that of the normal image.
    void SetNativeSize();
    void OnImageSizeChanged();

    /// The number of handlers of each event.
    int InvocationSizeClick() const { return receivers(SIGNAL(OnClick())); }
    int InvocationSizeDown() const { return receivers(SIGNAL(OnDown())); }
    int InvocationSizeUp() const { return receivers(SIGNAL(OnUp())); }
    int InvocationSizeSwitch() const { return receivers(SIGNAL(OnSwitch(bool))); }

signals:
    void OnClick();
    void OnDown();
    void OnUp();
    /// Raised by a switch instead of OnClick.
    void OnSwitch(bool isOn);
    void InteractableChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    void PressStarted();
    void PressEnded();
    void TapCompleted();
    bool IsHit(QPointF local) const;
    void SetPressed(bool pressed);
    bool MayFire(int handlers) const { return m_Interactable && handlers > 0 && !IsBlocked(); }
    bool IsBlocked() const;
    void StartBlock();

    /// Those of both states that the template has.
    QList<Picture*> Images() const;
    void RefreshImages();
    void SizeAsNormalImage();
    void Redraw();
    void SetShrunk(bool shrunk);

    OPTIONAL_FIELD(Picture*, m_NormalImage, nullptr);
    OPTIONAL_FIELD(Picture*, m_PressedImage, nullptr);
    OPTIONAL_FIELD(Picture*, m_DisabledImage, nullptr);
    OPTIONAL_FIELD(Picture*, m_OffNormalImage, nullptr);
    OPTIONAL_FIELD(Picture*, m_OffPressedImage, nullptr);
    OPTIONAL_FIELD(Picture*, m_OffDisabledImage, nullptr);
    OPTIONAL_FIELD(bool, m_ShapedTouch, false);
    OPTIONAL_FIELD(bool, m_SizeAsImage, true);
    /// Templates bind their looks to it.
    Q_PROPERTY(bool m_Interactable MEMBER m_Interactable NOTIFY InteractableChanged)
    bool m_Interactable = true;
    OPTIONAL_FIELD(bool, m_Switchable, false);
    OPTIONAL_FIELD(bool, m_bOnOff, false);
    OPTIONAL_FIELD(double, m_BlockTime, 1);
    OPTIONAL_FIELD(double, m_PressedScaleRate, 0.8);

    bool m_isDirty = true;
    bool m_isPressed = false;
    bool m_isShrunk = false;
    /// In game time, so that the block also runs out while the button is hidden.
    double m_fBlockEnd = 0;
    YUtilUI::GreyedGraphics m_mapRestoreMaterials;
    CancelSource m_CTS;
};
