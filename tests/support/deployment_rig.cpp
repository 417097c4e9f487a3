/*
 * Scripts both fake peers so that the client can get from the server list to the end of a game.
 * Deploy registers one answer for all web paths and the handlers for lobby and table; from then on
 * the client's own instructions trigger the replies. A seat as a player leads to StartGame, which
 * deals; the client's ready message fetches the opening, and Finish shows the score, after which a
 * report of readiness deals again. No state of a game is kept between instructions.
 */
#include "support/deployment_rig.h"

#include "engine/core/random.h"

using enum AppInstruction;
using UMOServer::Compose;

namespace {

// Goes out with each move and is never lowered, so it does not run down however long a game lasts.
constexpr int kMovesLeft = 9;

const char* const kMembers = R"({
    "userid": 1001, "account": "Alice", "password": "secret", "loginkey": "key", "role": 2, "level": 5,
    "point": 25000, "coin": 120, "addpoint": 100, "logincode": "123456", "expire": 30, "code": "ABCD2345",
    "uid": "7", "name": "Mei", "tracepoint": "64,c8,12c", "welcomerole": "1,2,3", "saytext": ["Hello"],
    "marquee": [{"color": 16777215, "text": "Tournament on Sunday", "url": ""}],
    "self": {"coin": 120, "point": 25000}, "selection": [{"coin": 10, "point": 100}],
    "news": [{"type": 1, "time": "2026-03-01", "title": "Spring cup", "content": "Join us", "web": false}],
    "DoublePoints": {"remain": 2, "remainAdmin": 1, "expire": 0, "expireAdmin": 0},
    "record": [{"no": "1", "uid": "1001", "name": "WinRound", "icon": 2, "level": 5, "value": "9", "me": true},
               {"no": "2", "uid": "7", "name": "WinRound", "icon": 3, "level": 1, "value": "4"}]
})";

// All choices are built before one is drawn, so a random number inside an argument is used up even
// when another choice wins. A value listed twice counts double: {0, 0, x} gives 0 in about two
// cases of three. The list must not be empty.
template <class T>
T AnyOf(const QList<T>& choices) {
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

// Drawn without regard to the pieces already shown, so one can turn up twice in a game.
Piece AnyPiece() {
    return {Random::Range(0, Piece::kSetSize), Piece::StateObverse, Random::Range(0, 2), Random::Range(0, 7)};
}

}  // namespace

void DeploymentRig::Deploy() {
    // The empty path matches each request. Newer scripts are tried first, so a path scripted after
    // this call still gets its own answer.
    Web().On("", [this](const WebRequest& request) { return AnswerWeb(request); });
    ScriptLobby();
    ScriptTable();
}

Json DeploymentRig::EveryMember() {
    Json members = Json::parse(kMembers);
    // Both entries lead to the same fake server, so either choice connects to it.
    members["server"] = {{{"id", 4101}, {"url", Server().URL()}}, {{"id", 4102}, {"url", Server().URL()}}};
    return members;
}

WebReply DeploymentRig::AnswerWeb(const WebRequest& request) {
    if (Random::Range(0.0, 1.0) < WebFailureRate) {
        // Six kinds of failure share the rate: at 0.1, each meets about one request in sixty. The
        // Ok among them is a success that lacks the members.
        return AnyOf<WebReply>({WebReply::Drop(), WebReply::Rubbish(), WebReply::Status(500), WebReply::Ok(),
                                WebReply::Refusal(5, "Not today"), WebReply::Refusal(-3, "Signed out")});
    }
    return request.isPost ? WebReply::Ok(EveryMember()) : WebReply::Status(404);
}

void DeploymentRig::ScriptLobby() {
    using enum UMOInstruction;
    ServeLobby({{.id = 1, .seats = {kCarolID, 0}}, {.id = 2, .seats = {kRivalID, 0}, .password = "1"}});
    const ServerTable own{.id = 3, .seats = {kUserID, 0}};
    // The order tells a story: the table appears, the user waits at it, the rival joins. The game
    // starts only when the client asks for it, in the next handler.
    Server().Answer(LOBBY_SINGLE_OPENSESSION,
                    {Compose(LOBBY_BROADCAST_CREATETABLE, own.Record()), JoinResult(kWaiting, own, 0),
                     Compose(LOBBY_BROADCAST_JOINTABLE, own.id, kRivalID, 1, 0, 3)});
    Server().On(LOBBY_BROADCAST_STARTGAMESESSION, [this](const QStringList&) { StartGame(); });

    const auto seat = [this](const QStringList&) {
        constexpr int kRefused = 30001;
        const ServerTable table{.id = 1, .seats = {kUserID, kRivalID}, .mode = Random::Range(0, 3)};
        // About two requests in three are granted. A refusal is the reply alone, with no game
        // behind it. The table is number 1 whatever the client asked for.
        const int result = AnyOf<int>({kPlaying, kPlaying, kRefused});
        Server().SendText(JoinResult(result, table, AnyOf<int>({0, 0, kObserver})));
        if (result == kPlaying) StartGame();
    };
    Server().On(LOBBY_SINGLE_JOINSESSION, seat);
    Server().On(LOBBY_SINGLE_AUTOSESSION, seat);
}

void DeploymentRig::ScriptTable() {
    Server().Answer(
        GAME_BROADCAST_DECIDEOFFENSEREADY,
        {Compose(GAME_BROADCAST_DECIDEOFFENSEFINISH, Force::General, Force::Chariot, 0),
         Compose(GAME_BROADCAST_CHANGETABLESTATE, ChessGameTable::State::Play),
         Compose(GAME_BROADCAST_DECIDECOLOR, Piece::ColorRed, Piece::ColorBlack), Compose(GAME_BROADCAST_TOKEN, 0)});
    for (const auto code : {GAME_BROADCAST_PLAY, GAME_BROADCAST_CONTINUOUSEAT, GAME_BROADCAST_REVERSEEAT}) {
        // The first four fields must be there; they are echoed without a check of the move.
        Server().On(code, [this, code](const QStringList& f) {
            Server().Send(GAME_BROADCAST_PLAY, f[0], f[1], f[2], f[3], kMovesLeft, kMovesLeft, AnyPiece());
            // A plain move hands the token straight back. The other two codes are confirmed
            // instead, and the token comes once the client sends GAME_BROADCAST_QUITEAT.
            if (code == GAME_BROADCAST_PLAY) return Server().Send(GAME_BROADCAST_TOKEN, 0);
            Server().Send(code, f[0], f[1], f[2], f[3], kMovesLeft, kMovesLeft, true);
        });
    }
    Server().Answer(GAME_BROADCAST_QUITEAT, {Compose(GAME_BROADCAST_TOKEN, 0)});
    Server().Answer(GAME_BROADCAST_REQUESTTHINKINGTIME, {Compose(GAME_BROADCAST_REQUESTTHINKINGTIME, 0)});
    Server().Answer(GAME_BROADCAST_REQUESTDRAWGAME,
                    {Compose(GAME_BROADCAST_REQUESTDRAWGAME, 0), Compose(GAME_BROADCAST_RESPONDDRAWGAME, 1, 0)});
    // The fields are not read, so any response to an offered draw ends the game as one.
    Server().On(GAME_BROADCAST_RESPONDDRAWGAME, [this](const QStringList&) { Finish(true, 0); });
    for (const auto code : {GAME_BROADCAST_REQUESTLOSE, GAME_SINGLE_AUTOPLAY, GAME_SINGLE_PUNISHEDAUTOPLAY}) {
        Server().On(code, [this](const QStringList&) { Finish(false, 1); });
    }
    Server().On(GAME_SINGLE_REPORTREADY, [this](const QStringList&) { Deal(); });
}

void DeploymentRig::SendSurprise() {
    // With no client, sending would fail the test unless the server is stalled.
    if (!Server().IsConnected()) return;
    // One call in five ends the game. The rest fall on eight messages, so each has a chance of one
    // in ten, whether or not a game is on.
    if (Random::Range(0, 5) == 0) return Finish(false, Random::Range(0, 2));
    Server().SendText(AnyOf<QString>({
        Compose(GAME_INSTANT_BROADCAST_CHATMESSAGE, 1, "Hello"),
        Compose(GAME_BROADCAST_REQUESTDRAWGAME, 1),
        Compose(GAME_BROADCAST_REQUESTLOSE, 1),
        Compose(GAME_BROADCAST_INTERRUPT, false, false, false, false, Random::Range(0, 2)),
        Compose(GAME_BROADCAST_EXITTABLE, kRivalID, 1, 0, false),
        Compose(GAME_SINGLE_KICKPLAYER, Random::Range(2, 7), 100),
        Compose(GAME_SINGLE_WINNERPOINTUPDATED, 50),
        Compose(UMOInstruction::LOBBY_BROADCAST_CLOSETABLE, Random::Range(1, 4)),
    }));
}

void DeploymentRig::StartGame() {
    Server().Send(UMOInstruction::LOBBY_BROADCAST_ACTIVEGAMESCREEN);
    Server().Send(GAME_SINGLE_STARTPROCESSINSTRUCTION);
    Deal();
}

// Stops at the question of who begins; the script goes on when the client answers with
// GAME_BROADCAST_DECIDEOFFENSEREADY.
void DeploymentRig::Deal() {
    Server().Send(GAME_BROADCAST_GAMESTART);
    Server().Send(GAME_BROADCAST_PIECEDATA);
    Server().Send(GAME_BROADCAST_DECIDEOFFENSESTART, 0);
}

void DeploymentRig::Finish(bool isDraw, int winner) {
    Server().Send(GAME_BROADCAST_CHANGETABLESTATE, ChessGameTable::State::Score);
    Server().Send(GAME_BROADCAST_GAMEFINISH, isDraw, winner);
    // The amounts are the same for a win, a loss and a draw: 100 + 0 + 5 = 105, then the same with
    // the sign turned.
    Server().Send(GAME_BROADCAST_SCORE, isDraw, winner, 100, 0, 5, 105, 0, -100, 0, -5, -105, 0);
}
