#pragma once

#include "engine/view/label.h"
#include "foundation/widgets/y_button.h"

class LobbyManager;
class UserIcon;
class UserLevel;
class UserPoint;
struct Instruction;
enum class ServerEvent;

/// The platform's half of the lobby: the player's header, the Open and Fast buttons, and the loop that hands the
/// server's instructions to the game's hooks. It knows nothing of tables.
class LobbyContent : public Component {
    Q_OBJECT
    Q_MOC_INCLUDE("panels/widgets/user_icon.h")
    Q_MOC_INCLUDE("panels/widgets/user_level.h")
    Q_MOC_INCLUDE("panels/widgets/user_point.h")

public:
    /// In place of a table's number: the server chooses.
    static constexpr int kAnyTable = -1;

    static LobbyManager* Scene();
    YButton* Back() const { return m_Back; }

    void OnInitialize();
    Task<> OnEnter();
    /// Whether the game used the back key.
    bool GoBack() { return GoBackDelegate && GoBackDelegate(); }
    void UpdateMyPoint();
    void ShowOpenSession(int tid) { OnShowOpenSession(tid); }

    /// These two may stay unset. The scene has not started until the first has completed.
    std::function<Task<>()> OnEnterDelegate;
    std::function<bool()> GoBackDelegate;

    /// The game sets all of these before the scene enters. One that throws ends its own instruction only.
    using Hook = std::function<void(const QString& payload)>;
    Hook OnEnumLobby;
    Hook OnUpdateSessionData;
    Hook OnUpdateSessionString;
    Hook OnUpdateSessionLock;
    Hook OnOpenSession;
    Hook OnCloseSession;
    Hook OnUserJoinSession;
    Hook OnUserExitSession;
    /// Must free the scene, which a request for a seat has left busy.
    Hook OnJoinSessionResult;
    Hook OnSessionStart;
    std::function<void()> OnActiveGameScreen;
    Hook OnChangeTableHolder;
    std::function<Task<>(int tid)> OnShowOpenSession;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenBtnActioin();
    void FastBtnAction();
    void OnServerEvent(ServerEvent event);

    Task<> RunLoop();
    void ProcessInstruction();
    void Dispatch(const Instruction& instruction);
    void EnumLobby(const QString& payload);
    void JoinSessionResult(const QString& payload);

    VIEW_FIELD(YButton*, m_Back);
    VIEW_FIELD(Label*, m_Title);
    VIEW_FIELD(Label*, m_Nickname);
    VIEW_FIELD(UserIcon*, m_Icon);
    VIEW_FIELD(UserLevel*, m_Level);
    VIEW_FIELD(UserPoint*, m_Point);
    VIEW_FIELD(YButton*, m_Open);
    VIEW_FIELD(YButton*, m_Fast);
};
