#include "scenes/transition/fade_transition.h"

#include "engine/tween/tweens.h"

REGISTER_QML_TYPE(FadeTransition);

Task<> FadeTransition::StartTransition() { co_await Tweens::Fade(m_CanvasGroup, 1, m_TransitionDuration).From(0); }

Task<> FadeTransition::EndTransition() { co_await Tweens::Fade(m_CanvasGroup, 0, m_TransitionDuration).From(1); }
