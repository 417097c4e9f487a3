#pragma once

#include "platform/link/instruction_queues.h"
#include "platform/link/instruction_reader.h"
#include "platform/player/single_player.h"
#include "platform/settings.h"
#include "rules/referee/dc_core.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "support/rig.h"

/// A referee whose board can be set, at a table against the computer role 5. Both purses hold 10000.
class RefereeRig : public Rig {
protected:
    static constexpr int kOpponent = 5;
    static constexpr int kPurse = 10000;

    struct Core : DCCore {
        using DCCore::m_Board;
    };

    void SetUp() override {
        ASSERT_TRUE(App::Init());
        App::g_Table.iAID = {0, kOpponent};
        App::g_Table.iPoint = {kPurse, kPurse};
        for (const int role : App::g_Table.iAID) UMO::GetSinglePoint(role, kPurse, false);
    }

    static int Purse(int role) { return UMO::GetSinglePoint(role, 0, false); }

    /// Takes what the referee has written, each instruction as its code and its fields with spaces between.
    static QStringList Answers() {
        QStringList answers;
        for (const QString& text : std::exchange(UMOServer::InstructionPoolGame, {})) {
            Instruction answer = Instruction::Parse(text);
            answers += QString("%1 %2").arg(answer.code).arg(answer.payload.replace(Separator::kField, ' ')).trimmed();
        }
        return answers;
    }

    /// Sends a request that is written like the answers, and takes those.
    QStringList Ask(const QString& request) {
        const QString payload = request.section(' ', 1).replace(' ', Separator::kField);
        core.ProcessInstructions(request.section(' ', 0, 0).toInt(), payload);
        return Answers();
    }

    Core core;
};
