/*
 * Fills and animates the score board for GameResult::ShowScore. The texts are made once and
 * refilled for later games; after that the winner's row is decorated and the board unfolds in
 * steps, each awaited before the next. The light and the crown keep moving in endless loops until
 * Hide or the next DecorateWinner kills them.
 */
#include "engine/tween/tweens.h"
#include "foundation/text/y_util_localization.h"
#include "game/app_game_manager.h"
#include "game/score/game_result.h"
#include "shell/game_state.h"

namespace {

// An extent along one axis: x and width for a column, y and height for a row.
struct Span {
    double start;
    double length;
};

/// From the board's lower left corner.
constexpr std::array<Span, GameResult::kColumnCount> kColumnSpans{
    {{356, 126}, {494, 125}, {630, 125}, {767, 175}, {953, 119}}};
// By position. As y runs up, position 0 has the upper row, from 245 to 438, and position 1 the
// lower, from 50 to 233.
constexpr PerSeat<Span> kRowSpans{{{245, 193}, {50, 183}}};

constexpr PerSeat<QPointF> kCrownPos{{{-427, -9}, {-427, -207}}};
constexpr QPointF kStampStart{228, 443};
constexpr QPointF kStampTravel{-20, -10};

/// One line for each rule whose bit is set.
QString SpecialRulesText(int bits) {
    // Bits 1 and 2 are independent: 3 gives two lines, and 0 an empty text.
    QStringList lines;
    if (bits & 1) lines += YUtilLocalization::GetLocalizedString("ResultSpecialRule1");
    if (bits & 2) lines += YUtilLocalization::GetLocalizedString("ResultSpecialRule2");
    return lines.join('\n');
}

}  // namespace

void GameResult::BuildScoreTexts() {
    for (const int position : kSeats) {
        for (int column = 0; column < kColumnCount; ++column) {
            auto* text = qobject_cast<Label*>(Instantiate(goScoreText, m_ScoreBoard));
            text->setSize({kColumnSpans[column].length, kRowSpans[position].length});
            text->SetAnchoredPosition({kColumnSpans[column].start, kRowSpans[position].start});
            m_Score[position][column] = text;
        }
    }
    // Remembered from the fresh text, because DoubleScoreBtnAction recolours the total and
    // ShowScore has to restore it for the next game.
    m_ScoreColor = m_Score[0][kTotal]->Color();
}

void GameResult::FillRow(int position, const ScoreTable::value_type& row) {
    m_UserIcon[position]->SetIcon(App::g_Table.iRole[position], App::g_Table.iAID[position]);
    m_UserName[position]->SetText(Scene()->GetPlayerName(position));
    for (int column = 0; column < kColumnCount; ++column) {
        const int value = row[column];
        // The special rules come as a set of bits, the other columns as plain numbers.
        m_Score[position][column]->SetText(column == kSpecialRules ? SpecialRulesText(value) : QString::number(value));
    }
}

void GameResult::DecorateWinner(int winner) {
    // The loops of an earlier game must end before the nodes are placed anew, since both loops
    // move relative to where the nodes stand.
    m_LightAction.Kill();
    m_CrownAction.Kill();
    m_Light->SetAnchoredPosition(kCrownPos[winner]);
    m_Crown->SetAnchoredPosition(kCrownPos[winner]);

    // 1080 degrees are three whole turns, so the light shows no jump where one loop meets the
    // next.
    m_LightAction = Tweens::Rotate(m_Light, -1080, 10).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::kForever);
    const auto hop = [this](double by) { return Tweens::MoveY(m_Crown, by, 0.1).SetRelative().SetEase(Ease::Linear); };
    m_CrownAction =
        Tween::Sequence(View()).AppendInterval(2).Append(hop(10)).Append(hop(-10)).SetLoops(Tween::kForever);
    m_WinParticle[winner]->SetActive(true);
}

Task<> GameResult::UnfoldBoard() {
    // Starts at full width and no height, so the board opens vertically.
    co_await Tweens::Scale(m_ScoreBoard, 1, 0.2).From({1, 0});

    m_FGParticle->SetActive(true);
    m_Color->SetVisible(true);
    co_await Tweens::Scale(m_Color->View(), 1, 0.5).From(0.0).SetEase(Ease::OutBack);

    // The stamp shrinks from three times its size while it moves from (228, 443) to (208, 433);
    // Join runs both tweens together.
    m_Win->SetActive(true);
    m_Win->SetAnchoredPosition(kStampStart);
    m_Win->SetScale(3);
    co_await Tween::Sequence(View())
        .Append(Tweens::Scale(m_Win, 1, 0.2))
        .Join(Tweens::Move(m_Win, kStampStart + kStampTravel, 0.2));
}
