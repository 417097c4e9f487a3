#include "scenes/transition/loading_transition.h"

#include "engine/tween/tweens.h"
#include "foundation/text/text_tween.h"

REGISTER_QML_TYPE(LoadingTransition);

namespace {
constexpr double kSeconds = 0.1;
}

void LoadingTransition::Start() {
    m_fWidth = m_ProgressBar->width();
    for (Node* overBar : std::initializer_list<Node*>{m_TextMaskRT, m_ProgressText1, m_ProgressText2}) {
        if (overBar) overBar->setSize(m_ProgressBar->size());
    }
    m_ProgressBar->SetFillAmount(0);
    UpdataTextMask();
}

void LoadingTransition::UpdataTextMask() {
    if (m_TextMaskRT) m_TextMaskRT->setWidth(m_fWidth * m_ProgressBar->FillAmount());
}

Task<> LoadingTransition::StartTransition() { co_await Tweens::Fade(m_BG, 1, kSeconds).From(0).SetEase(Ease::Linear); }

Task<> LoadingTransition::EndTransition() { co_await Tweens::Fade(m_BG, 0, kSeconds).From(1).SetEase(Ease::Linear); }

Task<> LoadingTransition::SetProgress(float progress) {
    const float before = std::exchange(m_fProgress, progress);
    const Tween fill = Tweens::Fill(m_ProgressBar, progress, kSeconds).SetEase(Ease::Linear);
    fill.OnUpdate([this] { UpdataTextMask(); });

    const auto asPercent = [](double value) { return Format(u"{0:F0}%", {value}); };
    const Tween count = TextTween::DOTextFloat(m_ProgressText1, before * 100, progress * 100, kSeconds, asPercent);
    count.SetEase(Ease::Linear).OnUpdate([this] {
        if (m_ProgressText2) m_ProgressText2->SetText(m_ProgressText1->Text());
    });
    co_await Tween::Sequence(this).Append(fill).Join(count);
}
