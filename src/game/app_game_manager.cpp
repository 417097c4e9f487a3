/*
 * Sets up a game table, starts it and takes it down. LoadResourcesAsync reads the limits, prepares
 * a local game if one is wanted, then builds the board and fills the panels, buttons and chat.
 * OnEnter resets the players, starts the local referee and sets the instruction loop going; OnExit
 * stops the countdown and releases the pictures. Connections to the board and the dialogs come and
 * go with OnEnable and OnDisable, whereas those of the buttons are made once, during loading.
 */
#include "game/app_game_manager.h"

#include "engine/assets/qml_types.h"
#include "foundation/text/extensions_localization.h"
#include "foundation/text/y_util_localization.h"
#include "foundation/util/numbers.h"
#include "foundation/util/random.h"
#include "game/banners/draw_game.h"
#include "game/board_layout.h"
#include "game/duel/decide_offense.h"
#include "game/score/game_result.h"
#include "platform/decor.h"
#include "platform/link/instruction_queues.h"
#include "platform/player/avatars.h"
#include "platform/player/single_player.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "platform/state/screen_roots.h"
#include "shell/app_sound.h"
#include "shell/game_state.h"

REGISTER_QML_TYPE(AppGameManager);

namespace {

const QString kPictureTable = "Game";
constexpr int kChatPhraseCount = 18;
constexpr QPointF kHintOffset{-49, 43};

constexpr int kLastNormalRole = 10;
constexpr int kBattlePoints = 10000;
constexpr int kSingleBet = 100;
constexpr int kSingleSpeed = 1;

// Fills the points of both positions, so InitSingle has to call it after writing its own
// iPoint[0]: both sides then start with 10000. The second person plays with the same role as the
// first.
void SeatSecondPerson(MySession& table) {
    table.iTableHolder = 0;
    table.iAID[1] = 1;
    table.iRole[1] = UMO::g_iRole;
    table.iPoint.fill(kBattlePoints);
}

/// The computer plays as one of the normal roles or of the extra ones that the player owns.
void SeatComputer(MySession& table) {
    QList<int> roles;
    for (int role = 1; role <= kLastNormalRole; ++role) roles += role;
    UMO::LoadExtraRole();
    roles += UMO::g_lstExtraRole;
    YUtil::Shuffle(roles);

    // The list holds at least the roles 1 to 10, so first() has something to return. The number
    // drawn serves as both iAID and iRole: drawing 7 sets both to 7.
    table.iAID[1] = table.iRole[1] = roles.first();
    table.iPoint[1] = UMO::GetSinglePoint(table.iAID[1], 0, true);
}

}  // namespace

void AppGameManager::Awake() {
    GameManager::Awake();
    // The board isn't one of the view fields; it is looked up once here, for OnEnable to connect
    // to.
    m_TouchBoard = Global::FindBottomRoot()->GetInChildren<TouchBoard>();
}

void AppGameManager::OnEnable() {
    GameManager::OnEnable();
    connect(m_TouchBoard, &TouchBoard::OnCoord, this, &AppGameManager::OnBoardTouched);
    connect(m_DecideOffense, &DecideOffense::OnDecideOffense, this, &AppGameManager::OnDecideOffense);
    connect(m_DrawGame1, &DrawGame1::OnAccept, this, &AppGameManager::OnAcceptDrawGame);
    connect(m_DrawGame1, &DrawGame1::OnDecline, this, &AppGameManager::OnDeclineDrawGame);
    connect(m_GameResult, &GameResult::OnNext, this, &AppGameManager::OnNextGame);
    connect(m_GameResult, &GameResult::OnExit, this, &AppGameManager::ExitBtnAction);
}

void AppGameManager::OnDisable() {
    GameManager::OnDisable();
    const QList<QObject*> senders{m_TouchBoard, m_DecideOffense, m_DrawGame1, m_GameResult};
    // Drops every connection from the sender to this object. Without it, enabling the table again
    // would run each handler twice per signal.
    for (const QObject* sender : senders) sender->disconnect(this);
}

Task<> AppGameManager::LoadResourcesAsync(ProgressSink progress) {
    progress(0.1F);
    YUtilLocalization::LoadAllAsync(Global::FindBottomRoot());
    progress(0.3F);
    YUtilLocalization::PreloadAssetTable(kPictureTable);
    progress(0.5F);

    // The cast gives null if the current sound object is not an AppSound.
    m_Sound = qobject_cast<AppSound*>(UMO::g_Sound);
    // Has to precede the loop over the seats, which copies m_iThinkingTimeLimit into the counters.
    LoadSettings();
    IsSingle = YUtil::StrToB((*this)["isSingle"]);
    // Writes roles, points and bet into App::g_Table, so it comes before the updates of the panels
    // and the bet.
    if (IsSingle) InitSingle();
    UMO::SetBG();
    InitBoardGrid();
    progress(0.6F);

    for (const int position : kSeats) {
        m_iThinkingTimeCounter[position] = m_iThinkingTimeLimit;
        UpdatePlayerInfo(position);
        UpdateLife(position, 0);
        UpdateCounters(position);
        progress(position == 0 ? 0.7F : 0.8F);
    }
    const int mode = static_cast<int>(App::g_Table.iMode);
    // The picture keys start at 1, so mode 0 takes "Mode1".
    ExtensionsLocalization::SetLocalizedImage(m_GameMode, kPictureTable, Format(u"Mode{0}", {mode + 1}));
    progress(0.9F);

    UpdateBet();
    m_PlayTime->SetRichText(UMO::StrToSprite(QString::number(App::g_Table.iThinkingTime)));
    UpdateForbiddenInfo();
    InitButtons();
    InitChat();
    m_WaitOther->SetActive(true);
    progress(1);
    co_return;
}

void AppGameManager::LoadSettings() {
    m_iLifeDeadline = UMO::GetInt("LifeDeadline", 30);
    m_iEnableDrawGameTime = UMO::GetInt("EnableDrawGameTime", 3);
    m_iEnableLoseTime = UMO::GetInt("EnableLoseTime", 2);
    m_iThinkingTimeLimit = UMO::GetInt("ThinkingTimeLimit", 3);
    m_iRequestDrawGameLimit = UMO::GetInt("RequestDrawGameLimit", 2);
    m_iShowContinuousMoveLimit = UMO::GetInt("ShowContinuousMoveLimit", 10);
    m_iSameTargetLimit = UMO::GetInt("SameTargetLimit", 10);
    m_iShowSameTargetLimit = UMO::GetInt("ShowSameTargetLimit", 10);
}

void AppGameManager::InitSingle() {
    // What the last table left unread must reach neither this referee nor this table.
    UMOServer::InstructionPoolServer.clear();
    UMOServer::InstructionPoolGame.clear();
    UMOServer::InstructionPoolGameInstant.clear();
    // The referee is only created here. OnEnter starts it, once the table has been built.
    m_Core = std::make_unique<DCCore>();
    // The person on the device takes position 0, so index 0 below is the own side and index 1 the
    // opponent.
    UMO::g_iPosition = 0;

    MySession& table = App::g_Table;
    table.iTableID = 1;
    table.iTableStyle = 1;
    table.iAID[0] = 0;
    table.iPoint[0] = UMO::g_iPoint;
    table.iRole[0] = UMO::g_iRole;
    App::g_isBattle ? SeatSecondPerson(table) : SeatComputer(table);
    table.iBet = kSingleBet;
    table.iSpeed = kSingleSpeed;
    App::SetTimeout(kSingleSpeed);
    table.isSuperChariot = UMO::GetBool("PreferSuperChariot", true);
    table.isShowPrisoner = UMO::GetBool("PreferShowPrisoner", true);
    // A game for two on one device isn't counted.
    if (!App::g_isBattle) UMO::AddInt("SinglePlayCount");
}

void AppGameManager::InitBoardGrid() {
    for (const DCPoint square : kSquares) {
        Node* hint = Instantiate(goBoardState, m_LayerItem);
        // A square whose centre is (100, 100) gets its hint at (51, 143).
        hint->SetAnchoredPosition(BoardLayout::Centre(square) + kHintOffset);
        m_BoardState[square] = hint->GetComponent<BoardState>();
    }
    m_PieceSelected = MakePieceImage(m_LayerItem, {0, 0}, PieceImage::kSelectionFrame);
    // Moved to the end of their siblings, the markers are drawn over the ones that were added
    // before.
    for (const LastPiece* marker : m_LastPiece) marker->View()->SetAsLastSibling();
}

void AppGameManager::InitButtons() {
    connect(m_QuitEatBtn, &YButton::OnClick, this, &AppGameManager::QuitEatAction);
    connect(m_RequestDrawGameBtn, &YButton::OnClick, this, &AppGameManager::RequestDrawGameAction);
    connect(m_RequestLoseBtn, &YButton::OnClick, this, &AppGameManager::RequestLoseAction);
    connect(m_AutoBtn, &YButton::OnClick, this, &AppGameManager::AutoBtnAction);
    connect(m_SettingsBtn, &YButton::OnClick, this, &AppGameManager::MenuBtnAction);
    DisableAllBtn();
    m_QuitEatBtn->View()->SetActive(App::g_Table.iMode != GameMode::Normal);
    m_AutoBtn->View()->SetActive(!App::g_isObserver);
    UpdateMyAutoInfo();
}

void AppGameManager::InitChat() {
    // A local game has nobody to write to, and an observer may not write. In both cases the
    // phrases are not even loaded.
    const bool canChat = !IsSingle && !App::g_isObserver;
    m_ChatBtn->View()->SetActive(canChat);
    if (!canChat) return;

    QStringList phrases;
    for (int i = 1; i <= kChatPhraseCount; ++i) {
        // The keys run from ChatText1 to ChatText18 while the options count from 0, so option 0
        // holds ChatText1.
        phrases += YUtilLocalization::GetLocalizedString(Format(u"ChatText{0}", {i}));
    }
    m_ChatList->SetOptions(phrases);
    connect(m_ChatBtn, &YButton::OnClick, this, &AppGameManager::ChatBtnAction);
    connect(m_ChatList, &Dropdown::Picked, this, &AppGameManager::OnChatList);
}

Task<> AppGameManager::OnEnter() {
    co_await GameManager::OnEnter();
    // Comes before the referee and the loop start, so that it can't wipe anything that they bring
    // to the table.
    CleanTable();
    // m_Core exists only in a local game, where InitSingle made it.
    if (IsSingle) m_Core->StartGameSession();
    // Not awaited, so OnEnter finishes while instructions go on being processed.
    ProcessInstructionAsync();
}

Task<> AppGameManager::OnExit() {
    co_await GameManager::OnExit();
    if (IsSingle) HideBanner();
    // A countdown left running could still call its callback after the table has been left.
    CancelCountDown();
    // The counterpart of PreloadAssetTable in LoadResourcesAsync.
    YUtilLocalization::ReleaseAssetTable(kPictureTable);
}

bool AppGameManager::BackBtnAction() {
    const bool isHandled = GameManager::BackBtnAction();
    if (!isHandled) ExitBtnAction();
    // Reports the base class's answer, so it is false when the press went on to ExitBtnAction.
    return isHandled;
}

void AppGameManager::CleanTable() {
    for (DCPlayer& player : m_Player) {
        player.NewHand();
        player.IsObserver = false;
    }
}
