#pragma once

#include "engine/tween/tween.h"
#include "engine/view/component.h"

class Figure;
class Picture;
class UploadRole;

/// A player's avatar, shown large. It hides whether the figure is a built-in role or carries an uploaded picture.
class UMORole : public Component {
    Q_OBJECT
    Q_MOC_INCLUDE("engine/view/figure.h")
    Q_MOC_INCLUDE("panels/avatar/upload_role.h")

public:
    static constexpr int IdComputer = 0;
    /// The last role that everybody may use; the later ones must be owned.
    static constexpr int IdNormal = 10;
    /// The last built-in role.
    static constexpr int IdReleased = 17;
    /// This id, and any above it, stands for the player's uploaded picture.
    static constexpr int IdUpload = 65281;

    /// A built-in role's animations bear these names. `Total` is their count.
    enum class Action { Normal, Happy, Cry, Angry, Surprise, Nervous, Pride, Wait, Tap, Total };
    Q_ENUM(Action)

    /// An action that does not loop falls back to `Normal`, which always does. An uploaded figure ignores `loop`.
    void PlayAction(Action action, bool loop);
    /// None for a built-in role.
    Picture* GetUploadIconImage() const;

    /// Applies `startValue` at once. No tween when there is no figure to fade.
    Tween DOFade(double startValue, double endValue, double duration);
    Tween DOFadeIn(double duration) { return DOFade(0, 1, duration); }
    Tween DOFadeOut(double duration) { return DOFade(1, 0, duration); }
    double GetAlpha() const;
    void SetAlpha(double alpha);

private:
    void PlayAnimation(Action action, bool loop);

    OPTIONAL_FIELD(Figure*, m_Animation, nullptr);
    OPTIONAL_FIELD(UploadRole*, m_Custom, nullptr);
};
