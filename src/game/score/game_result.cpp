#include "game/score/game_result.h"

#include "engine/core/completion.h"
#include "engine/core/wait.h"
#include "engine/tween/tweens.h"
#include "foundation/widgets/extensions_skeleton.h"
#include "game/app_game_manager.h"
#include "platform/store_notice.h"
#include "shell/game_state.h"
#include "shell/items/items.h"

REGISTER_QML_TYPE(GameResult);

namespace {

constexpr double kDrawFadeSeconds = 0.5;
constexpr double kDrawRestSeconds = 2;
constexpr int kSecondsWithOffers = 30;
constexpr int kSecondsInBattle = 5;

}  // namespace

AppGameManager* GameResult::Scene() { return qobject_cast<AppGameManager*>(GameManager::Instance); }

void GameResult::Awake() {
    connect(m_Next, &YButton::OnClick, this, &GameResult::NextGameBtnAction);
    connect(m_Exit, &YButton::OnClick, this, &GameResult::OnExit);
    connect(m_DoubleScore, &YButton::OnClick, this, &GameResult::DoubleScoreBtnAction);
    connect(m_ItemRule, &YButton::OnClick, this, &GameResult::ItemRuleBtnAction);
    for (const QString& item : DefineApp::ItemKey) {
        connect(m_Reward.at(DefineApp::ItemIndex(item)), &YButton::OnClick, this, [=, this] { RewardBtnAction(item); });
    }
}

Task<> GameResult::ShowResult(QString name) {
    View()->SetActive(true);
    m_Result->SetActive(true);
    if (const TrackEntry* track = ExtensionsSkeleton::PlayAnimation(m_Result, name)) {
        co_await NextSignal(track, &TrackEntry::Complete);
    }
    m_Result->SetActive(false);
}

Task<> GameResult::ShowDrawGame() {
    Picture* banner = Scene()->IsSingle ? m_DrawGame2 : m_DrawGame;
    View()->SetActive(true);
    banner->SetActive(true);
    banner->setOpacity(0);
    co_await Tween::Sequence(View())
        .Append(Tweens::Fade(banner, 1, kDrawFadeSeconds))
        .AppendInterval(kDrawRestSeconds)
        .Append(Tweens::Fade(banner, 0, kDrawFadeSeconds));
    banner->SetActive(false);
    View()->SetActive(false);
}

Task<> GameResult::ShowScore(int winner, int winColor, ScoreTable score) {
    if (!m_Score[0][0]) BuildScoreTexts();
    View()->SetActive(true);
    m_ScoreBoard->SetActive(true);
    for (Node* later : QList<Node*>{m_Next->View(), m_Exit->View(), m_Win, m_DoubleScore->View(), m_ItemPanel}) {
        later->SetActive(false);
    }
    m_Color->SetColor(winColor);
    m_Color->SetVisible(false);
    m_Score[0][kTotal]->SetColor(m_ScoreColor);
    for (const int position : kSeats) FillRow(position, score[position]);
    DecorateWinner(winner);

    co_await UnfoldBoard();

    m_Next->View()->SetActive(true);
    m_Exit->View()->SetActive(true);
    if (Scene()->IsSingle && !App::g_isBattle) {
        ShowOffers(winner, score[0][kTotal]);
        StartCountdown(kSecondsWithOffers);
    } else {
        StartCountdown(App::g_isBattle ? kSecondsInBattle : App::g_Table.iAutoNextGameTime);
    }
}

void GameResult::Hide() {
    CancelCountDown();
    m_LightAction.Kill();
    m_CrownAction.Kill();
    for (Figure* particles : m_WinParticle) particles->SetActive(false);
    m_FGParticle->SetActive(false);
    m_ScoreBoard->SetActive(false);
    View()->SetActive(false);
}

void GameResult::StartCountdown(int seconds) {
    CancelCountDown();
    m_iCountdown = seconds;
    m_ctsCountdown.Add(AutoNextGame());
}

Task<> GameResult::AutoNextGame() {
    for (;;) {
        m_AutoNextGame->SetText(Format(u"{0}s", {m_iCountdown}));
        if (m_iCountdown <= 0) break;
        // A second that ends under a hold is not counted, and a whole one passes after it, so that the count goes on
        // from where it stood.
        co_await WaitUntil([this] { return !IsCountdownHeld(); });
        co_await Delay(1);
        if (!IsCountdownHeld()) --m_iCountdown;
    }
    // The next game refuses to start while the scene is busy. A count that ran out behind a message waits for it, so
    // that the game the count owes comes once the message is closed, and only once: a tap on Next meanwhile ends
    // this wait with the countdown.
    co_await WaitUntil([this] { return !IsNextGameHeld(); });
    NextGameBtnAction();
}

bool GameResult::IsNextGameHeld() const {
    const AppGameManager* scene = Scene();
    return IsCountdownHeld() || (scene && scene->IsSceneBusy());
}

bool GameResult::IsCountdownHeld() const {
    // A game that ends while the store refuses to keep it is lost; the next waits until the player has read why.
    const AppGameManager* scene = Scene();
    return m_isPauseCountdown || (scene && scene->IsSingle && Global::IsTellingRefusedWrite());
}

void GameResult::NextGameBtnAction() {
    // The next game can't start while the scene is busy: a tap then does nothing, and leaves the count to bring it.
    if (const AppGameManager* scene = Scene(); scene && scene->IsSceneBusy()) return;
    CancelCountDown();
    emit OnNext();
}
