/*
 * Loops over the rows for as long as there are any: RollIn swaps the old line for the new one, and
 * ScrollTo moves a line that is wider than the mask. InitMarquee supplies the rows before
 * RunMarquee starts the loop. The loop and the roll's tweens are tied to m_CTS, which a new run
 * cancels first.
 */
#include "foundation/widgets/y_marquee.h"

#include "engine/core/frame_loop.h"
#include "engine/core/wait.h"
#include "engine/device/open_url.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/sound_manager.h"

REGISTER_QML_TYPE(YMarquee);

namespace {
constexpr double kStepSeconds = 1.0 / 60;
}

void YMarquee::Awake() { connect(m_Button, &YButton::OnClick, this, &YMarquee::OnClick); }

void YMarquee::InitMarquee(const QList<Row>& lstMarquee) {
    m_Text->setSize(m_MaskRT->size());
    m_Text->SetPin(Node::Left);
    m_Text->SetAnchoredPosition({0, 0});
    m_lstRow = lstMarquee;
}

void YMarquee::RunMarquee() {
    m_CTS.Cancel();
    Destroy(m_Clone);
    m_iCurrentIndex = -1;
    m_Text->SetAnchoredPosition({0, 0});
    m_CTS.Add(ShowNextRow());
}

Task<> YMarquee::ShowNextRow() {
    while (!m_lstRow.isEmpty()) {
        // Starting from -1, three rows give 0, 1, 2, 0 and so on.
        m_iCurrentIndex = (m_iCurrentIndex + 1) % static_cast<int>(m_lstRow.size());
        co_await RollIn(m_lstRow[m_iCurrentIndex]);
        co_await Delay(m_DisplaySecs);

        // A text of 500 in a mask of 300 overhangs by 200, so it scrolls to -200 and back to 0.
        const double overhang = m_Text->width() - m_MaskRT->width();
        if (overhang <= 0) continue;
        co_await ScrollTo(-overhang);
        co_await Delay(m_DisplaySecs / 2);
        co_await ScrollTo(0);
        co_await Delay(m_DisplaySecs / 2);
    }
}

Task<> YMarquee::RollIn(Row row) {
    // The copy has to be made while the label still holds the old row.
    m_Clone = m_Text->Clone();
    const QString line = row.strText.replace('\n', ' ');
    // InitMarquee fixed the width to that of the mask; the overhang can only be measured on the
    // text's natural width.
    m_Text->resetWidth();
    m_Text->SetRichText(row.strURL.isEmpty() ? line : "<u>" + line + "</u>");
    m_Text->SetColor(row.color);
    m_Text->setOpacity(0);
    const double height = m_Text->height();
    m_Text->SetAnchoredY(-height);

    co_await Tween::Sequence(this)
        .Append(Tweens::MoveY(m_Clone, height, m_ChangeRowSecs).SetEase(Ease::Linear))
        .Join(Tweens::Fade(m_Clone, 0, m_ChangeRowSecs).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(m_Text, 0, m_ChangeRowSecs).SetEase(Ease::Linear))
        .Join(Tweens::Fade(m_Text, 1, m_ChangeRowSecs).SetEase(Ease::Linear))
        .SetLink(m_CTS);
    Destroy(m_Clone);
}

Task<> YMarquee::ScrollTo(double x) {
    double now = m_Text->AnchoredPosition().x();
    // Frames are rarely a sixtieth of a second to the dot, so what is left over counts towards the next step.
    double gathered = kStepSeconds / 2;
    while (now != x) {
        co_await NextFrame();
        gathered += Time::Delta();
        if (gathered < kStepSeconds) continue;
        // Only the fraction of a step is kept, so a slow frame moves the text by one step and
        // doesn't make it jump.
        gathered = std::fmod(gathered, kStepSeconds);
        // The clamp lands exactly on the target, which the loop's comparison relies on: from -198
        // towards -200 at speed 5 gives -200, not -203. The speed must be above 0 for the loop to
        // end.
        now = std::clamp(x, now - m_MoveSpeed, now + m_MoveSpeed);
        m_Text->SetAnchoredX(now);
    }
}

void YMarquee::OnClick() {
    // Before the first row the index is -1, and value() then returns an empty row instead of
    // failing.
    const QString link = m_lstRow.value(m_iCurrentIndex).strURL;
    if (link.isEmpty()) return;
    SoundManager::ConfirmSound();
    OpenURL(link);
}
