/*
 * Checks that AcceptReply finishes at once with true for a good reply, and for a bad one shows a
 * message and yields false once that is closed.
 */
#include "scenes/flows/accept_reply.h"

#include "support/game_rig.h"

namespace {

using AcceptReplyTest = GameRig;

TEST_F(AcceptReplyTest, TellsEveryFailureAndLeavesOnlyForANegativeCode) {
    using enum OnNegativeCode;
    // A failed request reports the network even though result_msg is filled, and its -1 does not
    // count as a negative code. The row that leaves the scene must stay last, as the others expect
    // SceneEmpty.
    const struct {
        bool isSuccess;
        int code;
        OnNegativeCode onNegative;
        const char* message;
        const char* sceneAfter;
    } cases[] = {{false, -1, BackToWelcome, "UMOCommon:ErrorNetwork", "SceneEmpty"},
                 {true, 5, BackToWelcome, "Refused", "SceneEmpty"},
                 {true, -1, Stay, "Refused", "SceneEmpty"},
                 {true, -1, BackToWelcome, "Refused", "SceneWelcome"}};
    Boot();
    StubScene("SceneWelcome");
    EXPECT_TRUE(AcceptReply({.IsSuccess = true, .Code = 100}).Result());

    for (const auto& [isSuccess, code, onNegative, message, sceneAfter] : cases) {
        const Task<bool> verdict =
            AcceptReply({.IsSuccess = isSuccess, .Code = code, .JSON = {{"result_msg", "Refused"}}}, onNegative);
        Step(1);
        EXPECT_TRUE(verdict.IsPending());
        CloseMessage(message);
        EXPECT_FALSE(Await(verdict));
        Step(1);
        EXPECT_EQ(SceneName(), sceneAfter) << code;
    }
}

}  // namespace
