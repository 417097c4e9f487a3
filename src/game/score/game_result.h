#pragma once

#include "engine/view/figure.h"
#include "engine/view/label.h"
#include "foundation/widgets/y_button.h"
#include "game/widgets/piece_color.h"
#include "panels/widgets/user_icon.h"
#include "rules/seat.h"

class AppGameManager;

/// What lies over the table at the end of a game: the result animation, the draw banner, and the score board with its
/// rewards and its countdown to the next game. Pairs of views are by position.
class GameResult : public Component {
    Q_OBJECT
    VIEW_FIELD(Figure*, m_Result);
    /// The draw banners of a game online, and of one on this device.
    VIEW_FIELD(Picture*, m_DrawGame);
    VIEW_FIELD(Picture*, m_DrawGame2);

    VIEW_FIELD(Picture*, m_ScoreBoard);
    VIEW_FIELD(QList<UserIcon*>, m_UserIcon);
    VIEW_FIELD(QList<Label*>, m_UserName);
    VIEW_FIELD(QQmlComponent*, goScoreText);
    VIEW_FIELD(QList<Figure*>, m_WinParticle);
    VIEW_FIELD(Picture*, m_Light);
    VIEW_FIELD(Picture*, m_Crown);
    VIEW_FIELD(PieceColor*, m_Color);
    VIEW_FIELD(Picture*, m_Win);
    VIEW_FIELD(Figure*, m_FGParticle);
    VIEW_FIELD(YButton*, m_Next);
    VIEW_FIELD(YButton*, m_Exit);
    VIEW_FIELD(Label*, m_AutoNextGame);

    VIEW_FIELD(YButton*, m_DoubleScore);
    VIEW_FIELD(Node*, m_ItemPanel);
    VIEW_FIELD(YButton*, m_ItemRule);
    /// In the order of DefineApp::ItemKey.
    VIEW_FIELD(QList<YButton*>, m_Reward);
    VIEW_FIELD(QList<Label*>, m_ItemRemain);
    VIEW_FIELD(QList<Node*>, m_ItemExpireBG);
    VIEW_FIELD(QList<Label*>, m_ItemExpire);

public:
    enum Column { kPool, kSpecialRules, kLifeBonus, kTotal, kDeduction, kColumnCount };
    using ScoreTable = PerSeat<std::array<int, kColumnCount>>;

    Task<> ShowResult(QString name);
    Task<> ShowDrawGame();
    /// Ends when the board stands and its countdown runs.
    Task<> ShowScore(int winner, int winColor, ScoreTable score);
    void Hide();

signals:
    void OnNext();
    void OnExit();

protected:
    void Awake() override;

private:
    static AppGameManager* Scene();

    // game_result.cpp: the overlay and its countdown
    void StartCountdown(int seconds);
    Task<> AutoNextGame();
    /// A reward is being confirmed or its advert shown, the item rules are open, or off line the store's refusal is
    /// being told. Other messages and toasts, and the table's menu, let it run.
    bool IsCountdownHeld() const;
    /// What the count does at 0 waits until nothing holds it and the scene is free to leave the score.
    bool IsNextGameHeld() const;
    void CancelCountDown() { m_ctsCountdown.Cancel(); }
    void NextGameBtnAction();

    // game_result_board.cpp: the score board
    void BuildScoreTexts();
    void FillRow(int position, const ScoreTable::value_type& row);
    void DecorateWinner(int winner);
    Task<> UnfoldBoard();

    // game_result_rewards.cpp: what adverts earn after a game against the computer
    void ShowOffers(int winner, int winPoint);
    void ShowItemStock(int index);
    std::function<void(bool)> CountdownPauser();
    Task<> DoubleScoreBtnAction();
    void GrantDoubleScore() const;
    Task<> RewardBtnAction(QString item);
    void ItemRuleBtnAction();

    PerSeat<std::array<Label*, kColumnCount>> m_Score{};
    /// That of the player's total until it is doubled.
    QColor m_ScoreColor;
    int m_iWinPoint = 0;
    Tween m_LightAction;
    Tween m_CrownAction;

    int m_iCountdown = 0;
    /// Set while a reward's confirmation or advert, or the item rules, are open; each clears it on every way out.
    bool m_isPauseCountdown = false;
    CancelSource m_ctsCountdown;
};
