// What the player is told in the window when the start is refused.

#include "platform/start_notice.h"

#include <QEventLoop>
#include <QTimer>

#include "engine/core/folders.h"
#include "support/table_rig.h"

namespace {

using Kind = FileFlaw::Kind;
using Subject = StartRefusal::Subject;

// The refusal that the start is given, and the text expected below the heading that all of them
// share.
struct Case {
    StartRefusal refusal;
    QString says;
};

const QString kData = "/home/player/.local/share/darkchess";
const QString kAbove = "/home/player/.local";
const QString kCommand =
    ".\nPut it right with this command, or start the game with --data-dir and a folder of your own:\n";

// A chmod command is expected only for a flaw with isOwn set: the user can't change the mode of
// root's /tmp, so that text offers --data-dir alone.
const Case kCases[] = {
    {{Subject::FolderAbove,
      kData,
      {.kind = Kind::GroupCanWrite, .path = kAbove, .mode = 0775, .group = "staff", .isOwn = true}},
     "Other users of the group staff can write in " + kAbove + kCommand + "chmod g-w " + kAbove},
    {{Subject::DataFolder, "/tmp", {.kind = Kind::AllCanWrite, .path = "/tmp", .mode = 01777, .owner = "root"}},
     "All users can write in /tmp.\nStart the game with --data-dir and a folder of your own."},
    {{Subject::DataFolder, kData, {.kind = Kind::System, .path = kData, .error = EACCES, .isOwn = true}},
     "There is no permission to use " + kData + kCommand + "chmod u+w " + kData},
    {{Subject::Lock, kData, {.kind = Kind::NotPlainFile, .path = kData + "/Instance.lock"}},
     kData + "/Instance.lock is not a plain file.\nRemove " + kData +
         "/Instance.lock or move it aside, then start the game again."},
    {{Subject::NoAnswer, kData, {}},
     "Another copy of the game runs on the data folder " + kData +
         ", and does not answer.\nClose the other copy, or wait until it ends, then start the game again."},
};

class StartNoticeTest : public TableRig, public testing::WithParamInterface<Case> {
protected:
    // The refusal is global and would outlast the test, so it is cleared for the next one.
    ~StartNoticeTest() override { Global::RefuseStart(std::nullopt); }

    /// Once the program was told to quit, no event loop starts any more.
    bool HasQuit() {
        // A quit just asked for may still be waiting, so one frame runs before the loop is tried.
        Frames(1);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        // The timer ends a loop that does start with 0; a loop refused after the quit returns -1
        // at once.
        return loop.exec() != 0;
    }
};

TEST_P(StartNoticeTest, SaysWhyAndWhatToDoAndEndsTheProgramWhenClosed) {
    // Set before Launch, so that the start finds it.
    Global::RefuseStart(GetParam().refusal);
    Launch(Documents::Unread);
    ASSERT_TRUE(Until([] { return Shows("UMOCommon:StartRefused"); }));
    EXPECT_EQ(FindLabel("UMOCommon:StartRefused")->Text(),
              "The game can't start, as its data folder can't be used.\n" + GetParam().says);
    EXPECT_FALSE(HasQuit());
    CloseMessage("UMOCommon:StartRefused");
    EXPECT_TRUE(HasQuit());
    Step(1);
    // A second later still nothing of the game has begun, neither the scene nor the terms page of
    // a first start.
    EXPECT_FALSE(Scene()->IsSceneStarted());
    EXPECT_FALSE(Shows("Alert:TermsPrivacy"));
}

INSTANTIATE_TEST_SUITE_P(Refusals, StartNoticeTest, testing::ValuesIn(kCases));

}  // namespace
