/*
 * Fills a seat from a player's data, or hides its panel.
 */
#include "panels/widgets/wait_player.h"

#include "foundation/util/numbers.h"
#include "platform/link/umo_server.h"

REGISTER_QML_TYPE(WaitPlayer);

void WaitPlayer::UpdatePlayer(const PlayerData* player, bool isMaster) {
    m_Panel->SetActive(player != nullptr);
    // The hidden panel keeps its old texts until the next player overwrites them.
    if (!player) return;
    m_Nickname->SetText(player->strName);
    m_Point->SetText(YUtil::InsertComma(player->iPoint));
    m_Icon->SetIcon(player->iRole, player->iUserID);
    m_Level->SetLevel(player->iLevel, false);
    UpdateTableHolder(isMaster);
}

// Separate from UpdatePlayer, so the mark can change without any player data.
void WaitPlayer::UpdateTableHolder(bool isMaster) { m_Master->SetActive(isMaster); }
