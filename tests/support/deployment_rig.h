#pragma once

#include "support/lobby_rig.h"

/// The client before a whole deployment: a web service with a plausible answer for every path, and a game server with
/// a lobby and a rival who plays along, though by no rules.
class DeploymentRig : public LobbyRig {
public:
    /// Before the start-up.
    void Deploy();
    /// The members of every successful web reply, all in one object.
    Json EveryMember();
    /// Has the game server say something of its own accord.
    void SendSurprise();

    /// The share of web requests that fail, in one way or another.
    double WebFailureRate = 0;

private:
    WebReply AnswerWeb(const WebRequest& request);
    void ScriptLobby();
    void ScriptTable();
    void StartGame();
    void Deal();
    void Finish(bool isDraw, int winner);
};
