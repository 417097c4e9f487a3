/*
 * Pumps the instruction queues of the game scene for as long as the scene and its server, or
 * single mode, last. Each tick takes at most one ordinary instruction, which Dispatch passes to
 * its handler, and at most one instant instruction. A handler that animates can hold the ordinary
 * queue, so that the next instruction meets a finished board. In single mode there is no remote
 * server: requests wait in a local pool, and m_Core processes them.
 */
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "game/app_game_manager.h"
#include "platform/link/instruction_queues.h"
#include "platform/link/umo_server.h"

using enum AppInstruction;

namespace {
// Seconds between two passes. At one ordinary instruction per pass, no more than about 16 are
// handled in a second.
constexpr double kTick = 0.06;
}  // namespace

Task<> AppGameManager::ProcessInstructionAsync() {
    while ((UMOServer::IsServerAlive || IsSingle) && !IsSceneDead()) {
        co_await Delay(kTick);
        Guarded([this] { ProcessInstruction(); });
        Guarded([this] { ProcessInstantInstruction(); });
    }
}

void AppGameManager::ProcessInstruction() {
    if (IsSingle) {
        // The pool is emptied before the pause check below, so requests are still processed while
        // an animation holds the game queue.
        while (!UMOServer::InstructionPoolServer.isEmpty()) {
            const auto request = Instruction::Parse(UMOServer::InstructionPoolServer.takeFirst());
            m_Core->ProcessInstructions(request.code, request.payload);
        }
    } else {
        UMOServer::CheckKeepAlive();
    }
    // A paused queue is left untouched, so its instructions wait in their order.
    if (IsGameInstructionPaused || UMOServer::InstructionPoolGame.isEmpty()) return;

    const auto instruction = Instruction::Parse(UMOServer::InstructionPoolGame.takeFirst());
    const auto code = static_cast<AppInstruction>(instruction.code);
    // Until the start instruction comes, whatever is taken from the queue is dropped. The start
    // instruction itself only opens the gate and is not dispatched.
    if (!m_isReadyToProcessInstruction) {
        m_isReadyToProcessInstruction = code == GAME_SINGLE_STARTPROCESSINSTRUCTION;
        return;
    }
    instruction.HandleOrDrop([&] {
        // A coroutine keeps what it throws while reading its fields in its task.
        const Task<> handler = Dispatch(code, GameFields(instruction.payload));
        // Asking a finished handler for its result brings a kept exception out here, inside
        // HandleOrDrop. A handler that is still waiting is left to run, and what it throws later
        // does not pass this way.
        if (!handler.IsPending() && !handler.IsCancelled()) handler.Result();
    });
}

void AppGameManager::ProcessInstantInstruction() {
    if (UMOServer::InstructionPoolGameInstant.isEmpty()) return;
    // Taken before the readiness check, so an early message is discarded, not kept for later. The
    // pause flag is not consulted, which lets chat appear during an animation.
    const auto instruction = Instruction::Parse(UMOServer::InstructionPoolGameInstant.takeFirst());
    if (!m_isReadyToProcessInstruction) return;

    instruction.HandleOrDrop([&] {
        const auto code = static_cast<AppInstruction>(instruction.code);
        if (code == GAME_INSTANT_BROADCAST_CHATMESSAGE) ShowChatMessage(GameFields(instruction.payload));
        if (code == GAME_INSTANT_BROADCAST_CHANGETABLESTRING) ChangeTableString(GameFields(instruction.payload));
    });
}

// Returns the task of a coroutine handler; a plain handler has finished by the time its case
// breaks, and an empty task stands for it. The fields belong to the caller and are gone after the
// call, so a handler that suspends must take them by value, as RequestDrawGame does.
Task<> AppGameManager::Dispatch(AppInstruction code, const GameFields& fields) {
    switch (code) {
        // These hold the queue while they animate.
        case GAME_BROADCAST_PIECEDATA: return PieceData();
        case GAME_BROADCAST_DECIDEOFFENSEFINISH: return DecideOffenseFinish(fields);
        case GAME_BROADCAST_REQUESTDRAWGAME: return RequestDrawGame(fields);
        case GAME_BROADCAST_REQUESTLOSE: return RequestLose(fields);
        case GAME_BROADCAST_SPECIALRULE: return SpecialRule(fields);
        case GAME_BROADCAST_GAMEFINISH: return GameFinish(fields);
        case GAME_BROADCAST_SCORE: return ShowScore(fields);
        case GAME_BROADCAST_PLAY: Play(fields); break;
        case GAME_BROADCAST_INTERRUPT: Interrupt(fields); break;

        case GAME_SINGLE_CURRENTGAMESTATE: CurrentGameState(fields); break;
        case GAME_BROADCAST_JOINTABLE: JoinTable(fields); break;
        case GAME_BROADCAST_EXITTABLE: ExitTable(fields); break;
        case GAME_BROADCAST_GAMESTART: GameStart(); break;
        case GAME_BROADCAST_DECIDEOFFENSESTART: DecideOffenseStart(fields); break;
        case GAME_BROADCAST_DECIDEOFFENSEREADY: DecideOffenseReady(fields); break;
        case GAME_BROADCAST_TOKEN: SetToken(fields); break;
        case GAME_BROADCAST_CONTINUOUSEAT:
        case GAME_BROADCAST_REVERSEEAT: ContinuousEat(fields); break;
        case GAME_BROADCAST_DECIDECOLOR: DecideColor(fields); break;
        case GAME_BROADCAST_REQUESTTHINKINGTIME: RequestThinkingTime(fields); break;
        case GAME_BROADCAST_RESPONDDRAWGAME: RespondDrawGame(fields); break;
        case GAME_BROADCAST_COUNTNOPLAYPUNISH: CountNoPlayPunish(fields); break;
        case GAME_BROADCAST_CHANGEAUTOPLAY: ChangeAutoPlay(fields); break;
        case GAME_SINGLE_KICKPLAYER: KickPlayer(fields); break;
        case GAME_BROADCAST_CHANGETABLEHOLDER: ChangeTableHolder(fields); break;
        case GAME_BROADCAST_CHANGETABLESTATE: ChangeTableState(fields); break;
        case GAME_BROADCAST_CHANGEBET: ChangeBet(fields); break;
        case GAME_SINGLE_WINNERPOINTUPDATED: WinnerPointUpdated(fields); break;
        // An unknown code is ignored and yields the empty task.
        default: break;
    }
    return {};
}

void AppGameManager::WriteInstruction(const QString& text) {
    if (IsSingle) {
        // The text is only queued here and handled when ProcessInstruction drains the pool, not
        // inside this call.
        UMOServer::InstructionPoolServer.append(text);
    } else {
        UMOServer::Send(text);
    }
}
