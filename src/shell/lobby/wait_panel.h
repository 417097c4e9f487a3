#pragma once

#include "panels/base_panel.h"
#include "panels/widgets/table_icon.h"
#include "panels/widgets/wait_option.h"
#include "panels/widgets/wait_player.h"
#include "platform/link/umo_instruction.h"
#include "shell/session_data.h"

/// The waiting room of a table whose game has not started. However the panel slides out, the player leaves the table.
class WaitPanel : public Component {
    Q_OBJECT

public:
    void InitWaitPanel(const SessionData& session);
    BasePanel* Base() const { return GetComponent<BasePanel>(); }
    Task<> Show() { return Base()->Show(); }
    /// Completes when the panel starts to slide out.
    Task<> ClosePanel(bool isShowMessage);

    /// Somebody who is not on line, or the computer, leaves the seat empty.
    void UpdatePlayer(int aid, int position);
    void PlayerIn(int aid, int position) { UpdatePlayer(aid, position); }
    void PlayerOut(int position);
    void ChangeTableHolder(const SessionData& session);

    void ExitTable() { SendOnce(UMOInstruction::LOBBY_BROADCAST_EXITTABLE); }
    void StartBtnAction();

private:
    void ShowSettings(const SessionData& session);
    void SendOnce(UMOInstruction request);

    VIEW_FIELD(TableIcon*, m_TableIcon);
    VIEW_FIELD(Node*, m_Lock);
    VIEW_FIELD(Label*, m_Password);
    VIEW_FIELD(Picture*, m_Mode);
    VIEW_FIELD(QList<WaitPlayer*>, m_Player);
    VIEW_FIELD(WaitOption*, m_Bet);
    VIEW_FIELD(WaitOption*, m_Speed);
    VIEW_FIELD(WaitOption*, m_Observable);
    VIEW_FIELD(WaitOption*, m_SuperChariot);
    VIEW_FIELD(WaitOption*, m_ShowPrisoner);
    VIEW_FIELD(YButton*, m_Start);
    /// The room has asked to leave or to start, and asks for nothing more.
    bool m_isBusy = false;
};
