#pragma once

#include <QScopeGuard>

#include <functional>
#include <memory>
#include <vector>

#include "engine/controls/dropdown.h"
#include "engine/tween/tween.h"
#include "engine/view/figure.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"
#include "foundation/widgets/y_button.h"
#include "game/widgets/board_state.h"
#include "game/widgets/chat_message.h"
#include "game/widgets/last_piece.h"
#include "game/widgets/life.h"
#include "game/widgets/piece_color.h"
#include "game/widgets/piece_image.h"
#include "game/widgets/restart.h"
#include "game/widgets/touch_board.h"
#include "panels/widgets/user_icon.h"
#include "panels/widgets/user_level.h"
#include "panels/widgets/user_point.h"
#include "platform/link/instruction_writer.h"
#include "platform/state/user.h"
#include "rules/ai/same_target.h"
#include "rules/app_instruction.h"
#include "rules/duel.h"
#include "rules/game_fields.h"
#include "rules/referee/dc_core.h"
#include "scenes/base/game_manager.h"

class AppSound;
class DecideOffense;
class DrawGame1;
class DrawGame2;
class GameMenuPanel;
class GameResult;
class Surrender;
struct PlayerData;
Q_MOC_INCLUDE("game/duel/decide_offense.h")
Q_MOC_INCLUDE("game/banners/draw_game.h")
Q_MOC_INCLUDE("game/banners/surrender.h")
Q_MOC_INCLUDE("game/score/game_result.h")

enum class GameState { Game, DecideOffense, Score, Ad };

/// One table on screen: online as a player or an observer, against the computer, or for two on one device.
///
/// The table decides nothing. It turns taps into requests and draws the instructions that come back, and cannot tell
/// whether a game server or the referee on the device answers. A handler reads all its fields before it changes
/// anything, so that a malformed instruction is dropped whole.
///
/// State is kept by *position*, as the server counts; views are kept by screen *seat* (see App::PosToSeat).
class AppGameManager : public GameManager {
    Q_OBJECT

    VIEW_FIELD(Node*, m_BoardRT);
    VIEW_FIELD(Node*, m_LayerItem);
    VIEW_FIELD(QQmlComponent*, goBoardState);
    VIEW_FIELD(QQmlComponent*, goPieceImage);
    /// By position, unlike every other pair of views.
    VIEW_FIELD(QList<LastPiece*>, m_LastPiece);

    VIEW_FIELD(QList<Label*>, m_Nickname);
    VIEW_FIELD(QList<UserIcon*>, m_UserIcon);
    VIEW_FIELD(QList<UserPoint*>, m_UserPoint);
    VIEW_FIELD(QList<UserLevel*>, m_UserLevel);
    VIEW_FIELD(QList<Life*>, m_Life);
    VIEW_FIELD(QList<Picture*>, m_Master);
    VIEW_FIELD(QList<Picture*>, m_PlayOrder);
    VIEW_FIELD(QList<PieceColor*>, m_Color);
    VIEW_FIELD(QList<Node*>, m_PrisonRT);
    VIEW_FIELD(QList<Label*>, m_ThinkingTime);
    VIEW_FIELD(QList<Label*>, m_NoPlay);
    VIEW_FIELD(QList<ChatMessage*>, m_ChatMessage);

    VIEW_FIELD(Label*, m_Countdown);
    VIEW_FIELD(Node*, m_ArrowRT);
    VIEW_FIELD(Picture*, m_GameMode);
    VIEW_FIELD(Label*, m_Bet);
    VIEW_FIELD(Label*, m_PlayTime);
    VIEW_FIELD(Label*, m_ToSameTargetLimit);
    VIEW_FIELD(Label*, m_ToContinuousMoveLimit);
    VIEW_FIELD(Label*, m_WaitOther);

    VIEW_FIELD(YButton*, m_QuitEatBtn);
    VIEW_FIELD(YButton*, m_RequestDrawGameBtn);
    VIEW_FIELD(YButton*, m_RequestLoseBtn);
    VIEW_FIELD(YButton*, m_SettingsBtn);
    VIEW_FIELD(YButton*, m_AutoBtn);
    VIEW_FIELD(Picture*, m_AutoIcon);
    VIEW_FIELD(Label*, m_AutoText);
    /// Off, on, observing.
    VIEW_FIELD(QStringList, m_AutoSprite);
    VIEW_FIELD(YButton*, m_ChatBtn);
    VIEW_FIELD(Dropdown*, m_ChatList);

    VIEW_FIELD(Figure*, m_Shuffle);
    VIEW_FIELD(Picture*, m_SpecialRule1);
    VIEW_FIELD(Picture*, m_SpecialRule2);
    VIEW_FIELD(Restart*, m_Restart);
    VIEW_FIELD(DecideOffense*, m_DecideOffense);
    VIEW_FIELD(DrawGame1*, m_DrawGame1);
    VIEW_FIELD(DrawGame2*, m_DrawGame2);
    VIEW_FIELD(Surrender*, m_Surrender);
    VIEW_FIELD(GameResult*, m_GameResult);

public:
    static constexpr int SeatBottom = 0;
    static constexpr int SeatTop = 1;

    /// While it is set, no game instruction is applied. Instant ones still are.
    bool IsGameInstructionPaused = false;

    Task<> OnEnter() override;
    Task<> OnExit() override;
    bool BackBtnAction() override;

    QString GetPlayerName(int position) const;
    GameState State() const { return m_GameState; }
    bool IsMyTurn() const { return m_isMyTurn; }
    /// The referee of a game on this device; none online.
    const DCCore* Core() const { return m_Core.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> LoadResourcesAsync(ProgressSink progress) override;

private:
    struct Prisoner {
        Piece piece;
        PieceImage* image = nullptr;
    };

    // app_game_manager.cpp: the scene's life
    void LoadSettings();
    void InitSingle();
    void InitBoardGrid();
    void InitButtons();
    void InitChat();
    void CleanTable();

    // app_game_manager_loop.cpp: instructions in and out
    Task<> ProcessInstructionAsync();
    void ProcessInstruction();
    void ProcessInstantInstruction();
    /// Runs the instruction's handler up to its first wait.
    Task<> Dispatch(AppInstruction code, const GameFields& fields);
    void WriteInstruction(const QString& text);
    void Write(InstructionCode auto code, const auto&... fields) {
        WriteInstruction(UMOServer::Compose(code, fields...));
    }
    /// Holds the game queue until the end of the scope, however that is reached.
    [[nodiscard]] auto HoldInstructions() {
        IsGameInstructionPaused = true;
        return qScopeGuard([this] { IsGameInstructionPaused = false; });
    }

    // app_game_manager_board.cpp: laying the board out, and clearing it
    void CurrentGameState(const GameFields& fields);
    void FillPrison(int position, const std::vector<Piece>& prisoners);
    Task<> PieceData();
    Task<> InitBoard();
    PieceImage* MakePieceImage(Node* parent, DCPoint square, int imageID);
    void PlacePiece(DCPoint square, const Piece& piece);
    void AddToPrison(int position);
    void MarkLastMove(int position, DCPoint square);
    void ClearPieces();

    // app_game_manager_turns.cpp: whose turn it is
    void SetToken(const GameFields& fields);
    void ShowArrow(int position);
    void BeginMyTurn(int seconds);
    void DecideColor(const GameFields& fields);
    void ContinuousEat(const GameFields& fields);
    void CheckContinuousEat(DCPoint target, bool isContinue);

    // app_game_manager_moves.cpp: opening, moving and capturing
    void Play(const GameFields& fields);
    Task<> PlayAction(int position, DCAction action, DCPoint source, DCPoint target, Piece revealed);
    Task<> OpenPiece(DCPoint square, Piece revealed);
    Task<> SlidePiece(int position, DCPoint source, DCPoint target);
    Task<> EatPiece(int position, DCPoint source, DCPoint target);
    std::optional<DCPoint> FindMisfit(DCAction action, DCPoint source, DCPoint target) const;
    void AbandonBrokenBoard(DCAction action, DCPoint square);
    Task<> SpecialRule(GameFields fields);

    // app_game_manager_flow.cpp: from one game to the next
    void GameStart();
    Task<> GameFinish(GameFields fields);
    Task<> ShowScore(GameFields fields);
    void Interrupt(const GameFields& fields);
    Task<> ShowRestart();
    void ResetGame();
    void ResetPlayer(int position);

    // app_game_manager_events.cpp: what happens around the game
    void JoinTable(const GameFields& fields);
    void ExitTable(const GameFields& fields);
    void KickPlayer(const GameFields& fields);
    void ChangeTableHolder(const GameFields& fields);
    void ChangeTableState(const GameFields& fields);
    void ChangeBet(const GameFields& fields);
    void WinnerPointUpdated(const GameFields& fields);
    void ChangeTableString(const GameFields& fields);
    void ShowChatMessage(const GameFields& fields);
    void ChatBtnAction();
    void OnChatList(int index);

    // app_game_manager_input.cpp: taps on the board
    void OnBoardTouched(QPointF point);
    void OnSquareTouched(DCPoint square);
    void SelectPiece(DCPoint square);
    void UnselectPiece();
    void ResetBoardState();
    void ClearSelection();
    void CheckPieceAction(DCPoint square, DCAction action);
    void OpenAction(DCPoint square);
    void QuitEatAction();
    /// Precedes a request: the turn, the selection, the hints, the action buttons and the countdown all end.
    void GiveUpTurn();
    Side MySide() const;

    // app_game_manager_countdown.cpp: the clock, thinking time and auto-play
    /// Replaces the countdown that runs. Nothing is timed in a game on this device.
    void StartCountdown(int seconds, std::function<void()> onDone);
    Task<> CountDown(std::function<void()> onDone);
    void CancelCountDown();
    void ResetCountDown();
    void OnTimeup();
    /// Leaves the rest of the turn, a running chain included, to the server's own player.
    void HandTurnToServer(AppInstruction request);
    void RequestThinkingTime(const GameFields& fields);
    void CountNoPlayPunish(const GameFields& fields);
    void ChangeAutoPlay(const GameFields& fields);
    void AutoBtnAction();
    void UpdateMyAutoInfo();
    /// False for an observer, who has no position.
    bool IsMyAutoOn() const { return IsSeat(UMO::g_iPosition) && m_isAuto[UMO::g_iPosition]; }

    // app_game_manager_panels.cpp: the players' panels and the counters
    void UpdatePlayerInfo(int position);
    /// The person at that position as the game server lists them, or none.
    static const PlayerData* OnlinePlayer(int position);
    int GetPlayerLevel(int position) const;
    int LifePercent(int position) const { return m_Player[position].Life * 100 / DCPlayer::MaxLife; }
    void UpdateLife(int position, double duration);
    void UpdateCounters(int position);
    void UpdateBet();
    void UpdateForbiddenInfo();

    // app_game_manager_menu.cpp: the action buttons and the menu
    void DisableAllBtn();
    void CheckBtnEnable();
    /// Answers a button's tap with its sound and the question `key`.
    Task<bool> Confirm(const QString& key);
    void MenuBtnAction();
    Task<> ChangePassword();
    Task<> ChangeNote();

    // app_game_manager_exit.cpp: leaving, by choice or by a kick
    Task<> ExitBtnAction();
    void ExitGame(bool isEscape);
    /// Tells the server; from then on the table applies nothing and asks for nothing.
    void LeaveSeat();
    /// Acts on a pending kick whose time has come. True when the table is being left.
    Task<bool> CheckExitGame();

    // app_game_manager_duel.cpp: who moves first, and with which colour
    void DecideOffenseStart(const GameFields& fields);
    void DecideOffenseReady(const GameFields& fields);
    Task<> DecideOffenseFinish(GameFields fields);
    Task<> OnDecideOffense(Force force);
    Task<> DecideOffenseResult(int result);
    void ShowOffenseIcon(int first);
    void ShowOffenseColor();

    // app_game_manager_offers.cpp: draws and surrender
    Task<> RequestDrawGameAction();
    void RequestDrawGameImpl();
    Task<> RequestLoseAction();
    void RequestLoseImpl();
    void OnAcceptDrawGame();
    void OnDeclineDrawGame();
    Task<> RespondDrawGameAction(int responding);
    Task<> RequestDrawGame(GameFields fields);
    void RespondDrawGame(const GameFields& fields);
    Task<> RequestLose(GameFields fields);
    /// A game can be cut short with a question still on screen, which nothing else would take down.
    void ClosePrompts();

    // app_game_manager_next.cpp: the next game, and the adverts around it
    Task<> OnNextGame();
    Task<> NextGame();
    void CheckBanner();
    void CheckInterstitialHighPrice();
    Task<> CheckInterstitial();

    std::unique_ptr<DCCore> m_Core;
    AppSound* m_Sound = nullptr;
    TouchBoard* m_TouchBoard = nullptr;
    QPointer<GameMenuPanel> m_MenuPanel;

    /// A percentage; a side with less life is dying.
    int m_iLifeDeadline = 0;
    /// Minutes into a game.
    int m_iEnableDrawGameTime = 0;
    int m_iEnableLoseTime = 0;
    int m_iThinkingTimeLimit = 0;
    int m_iRequestDrawGameLimit = 0;
    int m_iSameTargetLimit = 0;
    int m_iShowSameTargetLimit = 0;
    int m_iShowContinuousMoveLimit = 0;

    /// Instructions are thrown away until the server says that they are meant for this table, and again on leaving.
    bool m_isReadyToProcessInstruction = false;
    bool m_hasLeft = false;
    GameState m_GameState = GameState::Game;
    /// Epoch milliseconds; 0 before the game has started.
    qint64 m_llGameStartStamp = 0;
    int m_iDrawGameRefusedCounter = 0;
    int m_iKickType = 0;
    int m_iKickPoint = 0;
    /// Moves left before a draw; -1 for none.
    int m_iToSameTargetLimit = -1;
    int m_iToContinuousMoveLimit = -1;

    PerSeat<DCPlayer> m_Player;
    /// Negative while undecided. During the duel, the colours of its pieces.
    PerSeat<int> m_iColor{};
    PerSeat<bool> m_isAuto{};
    PerSeat<bool> m_isThinkingTime{};
    PerSeat<int> m_iThinkingTimeCounter{};
    PerSeat<int> m_iNoPlayCounter{};

    /// A square has an image exactly when it has a piece.
    Board m_Piece;
    Grid<PieceImage*> m_PieceImage;
    Grid<BoardState*> m_BoardState;
    PerSeat<std::vector<Prisoner>> m_Prisoner;
    PieceImage* m_PieceSelected = nullptr;
    Tween m_ArrowAction;

    bool m_isMyTurn = false;
    bool m_isSelected = false;
    DCPoint m_SelectedPositon;
    bool m_isContinuousEat = false;
    /// The present step of the chain has been quit already.
    bool m_isQuitEatSent = false;
    /// Each seat's chase, for the hints. Only the own seat's is kept, and both when two people share the device.
    PerSeat<Chase> m_Chase;

    int m_iCountdown = 0;
    /// The own draw offer waits for its answer: the countdown stands still and taps are ignored.
    bool m_isTimeFreezed = false;
    CancelSource m_ctsCountdown;
};
