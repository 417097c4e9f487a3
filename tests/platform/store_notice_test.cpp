// What the player is told when the store fails, or the start is refused.

#include <sys/stat.h>

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "engine/core/folders.h"
#include "foundation/store/sqlite.h"
#include "platform/scene_switch.h"
#include "platform/settings.h"
#include "platform/start_notice.h"
#include "services/consent/google_ump_manager.h"
#include "support/command.h"
#include "support/table_rig.h"

namespace {

/// The mode bits, which the superuser's own rights leave out.
int Mode(const QString& path) {
    struct stat facts{};
    // The mask keeps the nine rights and the three special bits and drops the file type; -1, for a
    // file that can't be looked at, matches no mode.
    return stat(qPrintable(path), &facts) == 0 ? int(facts.st_mode & 07777) : -1;
}

QString StorePath() { return Folders::Data() + "/Profile.db"; }

class StoreNoticeTest : public TableRig {
protected:
    /// Once the program was told to quit, no event loop starts any more.
    bool HasQuit() {
        // Frames run first, so that a quit that the closed message asked for has been carried out
        // before the loop is tried.
        Frames(1);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        // A loop that runs is ended by the timer and returns 0; after a quit, exec refuses with
        // -1.
        return loop.exec() != 0;
    }

    /// The text as it reads: paths are kept whole on a line by a joiner after each slash and hyphen.
    static QString Message(const QString& key) {
        return QString(FindLabel("UMOCommon:" + key)->Text()).remove(QChar(0x2060));
    }

    static int Rounds() {
        // Who wins a game is left open, so wins, losses and draws are added up: the sum rises by
        // one for a game that was kept, however it ended.
        return UMO::GetInt("SingleWinRound") + UMO::GetInt("SingleLoseRound") + UMO::GetInt("SingleDrawRound");
    }

    static void Refuse(bool isRefused) {
        // SQLite then refuses writes on this connection with SQLITE_READONLY but still reads, and
        // the file's mode stays as it was. That is why the message in these tests speaks of
        // permission and gives no chmod command. A failed assertion here leaves only this
        // function, not the test that called it.
        ASSERT_TRUE(SQLite::GetInstance().ExecNon(QString("PRAGMA query_only=%1").arg(int(isRefused))));
    }
};

TEST_F(StoreNoticeTest, AStoreThatCanNotBeOpenedEndsTheStartWithAMessageAndNoFirstStartPage) {
    // 22 bytes repeated 500 times make 11,000 bytes without SQLite's header, which it reports as
    // no database rather than as a new, empty one.
    const QByteArray damaged = QByteArray("no store of this game ").repeated(500);
    RunCommand("tee", {StorePath()}, damaged);
    Launch(Documents::Unread);
    ASSERT_TRUE(Until([] { return Shows("UMOCommon:StoreOpenFailed"); }));
    SavePicture("StoreOpenFailed");
    EXPECT_EQ(Message("StoreOpenFailed"),
              "The game can't start, as its data can't be opened.\n"
              "The file is damaged, or is not this game's data.\n" +
                  StorePath() +
                  "\nThe file has been left exactly as it is, for you to rescue or move "
                  "aside. Then start the game again.");
    // The program waits for the player to read and close the message, and only the closing ends
    // it.
    EXPECT_FALSE(HasQuit());

    CloseMessage("UMOCommon:StoreOpenFailed");
    EXPECT_TRUE(HasQuit());
    Step(1);
    EXPECT_FALSE(Scene()->IsSceneStarted());
    EXPECT_FALSE(Shows("Alert:TermsPrivacy"));
    // The message promises that the file was left alone, so its bytes are compared with those
    // written above.
    EXPECT_EQ(RunCommand("cat", {StorePath()}), damaged);
    EXPECT_TRUE(LogLines().filter("[YLib]").isEmpty()) << LogLines().join('\n').toStdString();
}

/// The file that can only be read is named, the log here, with the command that makes it writable.
TEST_F(StoreNoticeTest, AStoreFileThatCanOnlyBeReadIsToldWithTheCommandThatPutsItRight) {
    const QString log = StorePath() + "-wal";
    // An empty file is a valid new database to SQLite, so it is the log's mode that stops the
    // opening.
    RunCommand("tee", {StorePath()}, "");
    RunCommand("tee", {log}, "");
    // 0400 leaves the owner reading only. The message has to name the log, not the database beside
    // it, since a chmod on the database would change nothing.
    ASSERT_EQ(chmod(qPrintable(log), 0400), 0);
    Launch(Documents::Unread);
    ASSERT_TRUE(Until([] { return Shows("UMOCommon:StoreOpenFailed"); }));
    SavePicture("StoreReadOnly");
    EXPECT_EQ(Message("StoreOpenFailed"),
              "The game can't start, as its data can't be opened.\n"
              "The file can't be written.\n" +
                  log +
                  "\nThe file has been left exactly as it is. Make it writable with this command, then start the game "
                  "again:\nchmod u+w " +
                  log);
    CloseMessage("UMOCommon:StoreOpenFailed");
    EXPECT_TRUE(HasQuit());
    // The game only tells the command: it doesn't change the mode itself.
    EXPECT_EQ(Mode(log), 0400);
}

/// A choice made in the game, such as the consent's, lasts only the run where the settings can only be read.
TEST_F(StoreNoticeTest, AChangeOfSettingsThatCanNotBeKeptIsToldOnce) {
    const QString file = Folders::Data() + "/Preferences.ini";
    const QByteArray chosen = "[General]\nCCPA_OptOut=0\n";
    // The file is there, with the choice 0, before Boot; taking the write right away keeps that 0
    // on disk to the end of the test.
    RunCommand("tee", {file}, chosen);
    ASSERT_EQ(chmod(qPrintable(file), 0400), 0);
    AllowWarning("Preferences.ini can only be read");
    AllowWarning("Can't write " + file);
    Boot();
    GoogleUMPManager::SetCCPAOptOut(true);
    ASSERT_TRUE(Until([] { return Shows("UMOCommon:SettingsNotKept"); }));
    EXPECT_EQ(Message("SettingsNotKept"),
              "Your settings can't be saved: a change lasts only until the game ends.\n"
              "The file can't be written.\n" +
                  file +
                  "\nTo keep your changes from the next start on, make the file writable with this command:\n"
                  "chmod u+w " +
                  file);
    CloseMessage("UMOCommon:SettingsNotKept");
    // The choice holds in memory for the run although the file still says 0.
    EXPECT_TRUE(GoogleUMPManager::IsCCPAOptOut());
    // Two more changes, there and back, must not bring the message again.
    GoogleUMPManager::SetCCPAOptOut(false);
    GoogleUMPManager::SetCCPAOptOut(true);
    Step(1);
    EXPECT_FALSE(Shows("UMOCommon:SettingsNotKept"));
    EXPECT_EQ(RunCommand("cat", {file}), chosen);
}

TEST_F(StoreNoticeTest, AGameThatCanNotBeKeptIsToldOnceWhileTheCauseLasts) {
    AllowWarning("SQLITE_READONLY");
    OpenSingle(GameMode::Normal);
    // Refused only once the table is open, so the failure falls into a running game.
    Refuse(true);
    // The table keeps its stake with every turn.
    ASSERT_TRUE(AwaitTurn());
    PlayTurn();
    ASSERT_TRUE(Until([] { return Shows("UMOCommon:StoreWriteFailed"); }));
    EXPECT_EQ(Message("StoreWriteFailed"),
              "Your latest points, record and settings could not be saved.\n"
              "There is no permission to use the file.\n" +
                  StorePath() +
                  "\nYou can play on, but games that end before this is put right are not kept. "
                  "Once it is, the game saves again.");
    CloseMessage("UMOCommon:StoreWriteFailed");
    // The first call ends the game begun above, the second a whole new one. Both are lost: the
    // message stays away and the sum of rounds is still 0.
    PlayGame();
    NextGame();
    PlayGame();
    Step(1);
    EXPECT_FALSE(Shows("UMOCommon:StoreWriteFailed"));
    EXPECT_EQ(Rounds(), 0);

    // The store works again without a restart. Only the game that ends from here on counts, so the
    // sum is 1 and not 3: the two lost games are not made up.
    Refuse(false);
    NextGame();
    PlayGame();
    Step(1);
    EXPECT_FALSE(Shows("UMOCommon:StoreWriteFailed"));
    EXPECT_EQ(Rounds(), 1);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives a marker, so that it isn't taken for an empty one.
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray("(unread)");
}

/// The store's database, then its log, made read-only in the middle of a game.
class StoreMadeReadOnlyTest : public StoreNoticeTest, public testing::WithParamInterface<const char*> {};

TEST_P(StoreMadeReadOnlyTest, GamesAreNotKeptUntilTheCommandThatTheMessageGivesHasRun) {
    OpenSingle(GameMode::Normal);
    const QString file = Folders::Data() + '/' + GetParam();
    // SQLite makes the log when it first needs it and normally deletes it at the last close, so
    // the file is looked for with the game already open.
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_EQ(chmod(qPrintable(file), 0400), 0);
    // POSIX checks a mode when a file is opened, so a descriptor that the game already holds could
    // still write. The bytes kept here show after the game that nothing was written all the same.
    const QByteArray before = Bytes(file);
    ASSERT_TRUE(AwaitTurn());
    PlayTurn();
    ASSERT_TRUE(Until([] { return Shows("UMOCommon:StoreWriteFailed"); }));
    SavePicture(QString("StoreMadeReadOnly") + GetParam());
    EXPECT_EQ(Message("StoreWriteFailed"),
              "Your latest points, record and settings could not be saved.\n"
              "The file can't be written.\n" +
                  file +
                  "\nYou can play on, but games that end meanwhile are not kept. Run this command, and the game saves "
                  "again:\nchmod u+w " +
                  file);
    CloseMessage("UMOCommon:StoreWriteFailed");
    // The interrupted game is played to its end; its result must reach neither the counters nor
    // the file, and the mode must still be 0400.
    PlayGame();
    Step(1);
    EXPECT_FALSE(Shows("UMOCommon:StoreWriteFailed"));
    EXPECT_EQ(Rounds(), 0);
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(Mode(file), 0400);

    // The same command that the message gave, run outside the game, has to be enough: the next
    // game is kept with no restart and no new message.
    RunCommand("chmod", {"u+w", file});
    NextGame();
    PlayGame();
    Step(1);
    EXPECT_FALSE(Shows("UMOCommon:StoreWriteFailed"));
    EXPECT_EQ(Rounds(), 1);
}

// Either file alone must stop the saving: with the log read-only the database itself is still
// writable, and the other way round.
INSTANTIATE_TEST_SUITE_P(Files, StoreMadeReadOnlyTest, testing::Values("Profile.db", "Profile.db-wal"));

TEST_F(StoreNoticeTest, AMessageThatGoesWithItsSceneIsShownOnTheNext) {
    AllowWarning("SQLITE_READONLY");
    Boot();
    Refuse(true);
    UMO::SetInt("Lost", 1);
    ASSERT_TRUE(Until([] { return Shows("UMOCommon:StoreWriteFailed"); }));
    // The message is still open when its scene is replaced, so it goes unread with it.
    UMO::ReplaceSceneWelcome(false);
    AwaitScene("SceneWelcome");
    // Writing works again before the message is closed, so no fresh failure can bring up another;
    // the one closed next is the first, carried over to the new scene.
    Refuse(false);
    CloseMessage("UMOCommon:StoreWriteFailed");
    Step(1);
    EXPECT_FALSE(Shows("UMOCommon:StoreWriteFailed"));
}

using Kind = FileFlaw::Kind;
using Subject = StartRefusal::Subject;

/// A refusal, and what it says in the window and on the terminal: both are worded from one choice of causes and way
/// out, so they name the same files and the same command.
struct Case {
    StartRefusal refusal;
    QString says;
    QString line;
    // Names the label to look for. A text under StartRefused is compared without the shared
    // heading, which the test puts in front; under another key, as for the configuration, says
    // holds the whole text.
    QString key = "StartRefused";
};

// These folders are only names in made-up refusals: no test makes them on disk.
const QString kData = "/home/player/.local/share/darkchess";
const QString kLocal = "/home/player/.local";
const QString kShare = "/home/player/.local/share";
// The window's wording: it closes the sentence about the cause and leads to a command on a line of
// its own. The terminal's line uses kElsewhere after the command instead.
const QString kCommand =
    ".\nPut it right with this command, or start the game with --data-dir and a folder of your own:\n";
const QString kElsewhere = "choose another folder with --data-dir";
// For what chmod can't cure, a link or a file of the wrong sort: the terminal's line ends with
// this, the window's text with kThenAgain, which needs "Move" and the path before it.
const QString kMoveAside = "; move it aside, or " + kElsewhere;
const QString kThenAgain = " aside, then start the game again; or start it with --data-dir and a folder of your own.";

// mend holds the bits that others must lose: 0020 becomes g-w, 0002 o-w and 0022 go-w. Its
// counterpart lacks holds the bits that the owner must get back: 0300 becomes u+wx. isOwn has to
// be set, since a command is given only for the user's own files and folders.
FileFlaw GroupWrites(const QString& path, const QString& group) {
    return {.kind = Kind::GroupCanWrite, .path = path, .mode = 0775, .group = group, .isOwn = true, .mend = 0020};
}

// A refusal lists the subject, the data folder, the main flaw, a ready text that only the
// configuration uses, and further flaws. Folders share one chmod where that takes no right
// needlessly: 0020 on a folder of mode 0775 and 0022 on one of 0777 merge into go-w, as the first
// has no write right for others to lose. With 0002 on a 0777 folder and 0020 on a 0775 one, go-w
// would also take the group's right from the first, so two commands are joined by &&.
const Case kCases[] = {
    {{Subject::FolderAbove, kData, GroupWrites(kLocal, "staff")},
     "Other users of the group staff can write in " + kLocal + kCommand + "chmod g-w " + kLocal,
     "can't use the data folder " + kData + ": the group staff, which holds other users, can write in " + kLocal +
         " above it (its mode is 0775); use chmod g-w " + kLocal + ", or " + kElsewhere},
    // Every folder that must change is named, in one command.
    {{Subject::FolderAbove,
      kData,
      GroupWrites(kLocal, "crew"),
      {},
      {{.kind = Kind::AllCanWrite, .path = kShare, .mode = 0777, .isOwn = true, .mend = 0022}}},
     "Other users of the group crew can write in " + kLocal + ".\nAll users can write in " + kShare + kCommand +
         "chmod go-w " + kLocal + ' ' + kShare,
     "can't use the data folder " + kData + ": the group crew, which holds other users, can write in " + kLocal +
         " above it (its mode is 0775), and all users can write in " + kShare + " (its mode is 0777); use chmod go-w " +
         kLocal + ' ' + kShare + ", or " + kElsewhere},
    // Where one command would take more than it must, each change has a command of its own, on a line of its own.
    {{Subject::FolderAbove,
      kData,
      {.kind = Kind::AllCanWrite, .path = kLocal, .mode = 0777, .isOwn = true, .mend = 0002},
      {},
      {GroupWrites(kShare, "crew")}},
     "All users can write in " + kLocal + ".\nOther users of the group crew can write in " + kShare + kCommand +
         "chmod o-w " + kLocal + " &&\nchmod g-w " + kShare,
     "can't use the data folder " + kData + ": all users can write in " + kLocal +
         " above it (its mode is 0777), and the group crew, which holds other users, can write in " + kShare +
         " (its mode is 0775); use chmod o-w " + kLocal + " && chmod g-w " + kShare + ", or " + kElsewhere},
    {{Subject::DataFolder, "/tmp", {.kind = Kind::AllCanWrite, .path = "/tmp", .mode = 01777, .owner = "root"}},
     "All users can write in /tmp.\nStart the game with --data-dir and a folder of your own.",
     "can't use the data folder /tmp: all users can write in it (its mode is 1777); " + kElsewhere},
    // What the owner took away is given back in the same command as what others lose, each folder changed once.
    {{Subject::FolderAbove,
      kData,
      GroupWrites(kLocal, "crew"),
      {},
      {{.kind = Kind::OwnerLacks, .path = kShare, .mode = 0677, .isOwn = true, .lacks = 0100},
       {.kind = Kind::AllCanWrite, .path = kShare, .mode = 0677, .isOwn = true, .mend = 0002},
       {.kind = Kind::OwnerLacks, .path = kData, .mode = 0500, .isOwn = true, .lacks = 0200}}},
     "Other users of the group crew can write in " + kLocal + ".\n" + kShare +
         " can't be entered.\nAll users can write in " + kShare + ".\n" + kData + " can't be written" + kCommand +
         "chmod g-w " + kLocal + " &&\nchmod u+x,o-w " + kShare + " &&\nchmod u+w " + kData + "\nWhat lies below " +
         kShare +
         " can only be looked at once it can be entered: the next start does so, and may find more to put "
         "right.",
     "can't use the data folder " + kData + ": the group crew, which holds other users, can write in " + kLocal +
         " above it (its mode is 0775), and " + kShare + " can't be entered, and all users can write in " + kShare +
         " (its mode is 0677), and " + kData + " can't be written; use chmod g-w " + kLocal + " && chmod u+x,o-w " +
         kShare + " && chmod u+w " + kData + ", or " + kElsewhere + "; what lies below " + kShare +
         " can only be looked at once it can be entered, at the next start"},
    {{Subject::DataFolder,
      kData,
      {.kind = Kind::OwnerLacks, .path = kData, .mode = 0400, .isOwn = true, .lacks = 0300}},
     kData + " can't be written or entered" + kCommand + "chmod u+wx " + kData,
     "can't use the data folder " + kData + ": it can't be written or entered; use chmod u+wx " + kData + ", or " +
         kElsewhere},
    // Where the modes let the user write, what refuses it is not the user's to change.
    {{Subject::DataFolder, kData, FileFlaw::OfError(EACCES, kData)},
     "There is no permission to use " + kData + ".\nStart the game with --data-dir and a folder of your own.",
     "can't use the data folder " + kData + ": Permission denied; " + kElsewhere},
    {{Subject::NewFolder, kData, FileFlaw::OfError(ENOSPC, kData)},
     "No space is left on the device that holds " + kData +
         ".\nFree some space, then start the game again, or start it with --data-dir and a folder elsewhere.",
     "can't make the data folder " + kData + ": No space left on device; free some space, or " + kElsewhere},
    {{Subject::FolderAbove, kData, {.kind = Kind::DanglingLink, .path = kData, .target = "/media/usb/darkchess"}},
     kData + " is a symbolic link to the folder /media/usb/darkchess, which does not exist.\nConnect the drive that "
             "holds /media/usb/darkchess, or make that folder, then start the game again; or start it with --data-dir "
             "and a folder of your own.",
     "can't use the data folder " + kData + ": " + kData +
         " is a symbolic link to the folder /media/usb/darkchess, which does not exist; connect the drive that holds "
         "/media/usb/darkchess or make that folder, or " +
         kElsewhere},
    {{Subject::Lock, kData, {.kind = Kind::NotPlainFile, .path = kData + "/Instance.lock"}},
     kData + "/Instance.lock is not a plain file.\nMove " + kData + "/Instance.lock" + kThenAgain,
     "can't use " + kData + "/Instance.lock as the data folder's lock: it is not a plain file" + kMoveAside},
    {{Subject::Settings, kData, {.kind = Kind::Link, .path = kData + "/Preferences.ini"}},
     kData + "/Preferences.ini is a symbolic link.\nMove " + kData + "/Preferences.ini" + kThenAgain,
     "can't use " + kData + "/Preferences.ini for the settings: it is a symbolic link" + kMoveAside},
    // A second name may be any file of the user's: it is moved aside, not changed.
    {{Subject::Settings, kData, {.kind = Kind::ManyNames, .path = kData + "/Preferences.ini"}},
     kData +
         "/Preferences.ini has another name too, as a hard link: it may be another of your files, which the game "
         "must not change.\nMove " +
         kData + "/Preferences.ini" + kThenAgain,
     "can't use " + kData + "/Preferences.ini for the settings: it has another name too, as a hard link" + kMoveAside},
    // Moved aside, the settings would be lost: they are given back their owner's rights.
    {{Subject::Settings,
      kData,
      {.kind = Kind::OwnerLacks, .path = kData + "/Preferences.ini", .mode = 0200, .isOwn = true, .lacks = 0400}},
     kData + "/Preferences.ini can't be read" + kCommand + "chmod u+rw " + kData + "/Preferences.ini",
     "can't use " + kData + "/Preferences.ini for the settings: it can't be read; use chmod u+rw " + kData +
         "/Preferences.ini, or " + kElsewhere},
    // A name with a line break in it is written as the command writes it, so that the line stays one line.
    {{Subject::DataFolder,
      "/home/player/new\nline",
      {.kind = Kind::AllCanWrite, .path = "/home/player/new\nline", .mode = 0757, .isOwn = true, .mend = 0002}},
     "All users can write in $'/home/player/new\\nline'" + kCommand + "chmod o-w $'/home/player/new\\nline'",
     "can't use the data folder $'/home/player/new\\nline': all users can write in it (its mode is 0757); use chmod "
     "o-w $'/home/player/new\\nline', or " +
         kElsewhere},
    {{Subject::Socket, kData, {.kind = Kind::NotSocket, .path = kData + "/links.socket"}},
     kData + "/links.socket is not a socket.\nMove " + kData +
         "/links.socket aside and close the copy of the game that runs, then start the game again; or start it with "
         "--data-dir and a folder of your own.",
     "a copy of the game runs on the data folder " + kData + ", but can't be reached: " + kData +
         "/links.socket is not a socket; move it aside and close the copy that runs, then start the game again, or " +
         kElsewhere},
    {{Subject::Configuration,
      {},
      {.path = "/etc/darkchess.json"},
      "the configuration file /etc/darkchess.json is not JSON"},
     "The game can't start, as its configuration can't be used.\nThe configuration file /etc/darkchess.json, given "
     "with "
     "--config, can't be read or is not what the game expects.\nCorrect the file, or start the game without --config. "
     "The "
     "terminal tells what is wrong in it.",
     "the configuration file /etc/darkchess.json is not JSON; correct the file, or start the game without --config",
     "StartRefusedConfiguration"},
    {{Subject::NoAnswer, kData, {}},
     "Another copy of the game runs on the data folder " + kData +
         ", and does not answer.\nClose the other copy, or wait until it ends, then start the game again.",
     "another copy of the game runs on the data folder " + kData +
         ", and does not answer; close the other copy, or wait until it ends, then start the game again"},
};

// Takes HasQuit and Message from the store's fixture, so that paths are compared without their
// joiners.
class StartNoticeTest : public StoreNoticeTest, public testing::WithParamInterface<Case> {
protected:
    // The refusal is global: left set, it would refuse the start in the tests that follow.
    ~StartNoticeTest() override { Global::RefuseStart(std::nullopt); }
};

TEST_P(StartNoticeTest, SaysWhyAndWhatToDoAndEndsTheProgramWhenClosed) {
    Global::RefuseStart(GetParam().refusal);
    Launch(Documents::Unread);
    const QString key = "UMOCommon:" + GetParam().key;
    ASSERT_TRUE(Until([&] { return Shows(key); }));
    const QString heading = "The game can't start, as its data folder can't be used.\n";
    EXPECT_EQ(Message(GetParam().key), (GetParam().key == "StartRefused" ? heading : "") + GetParam().says);
    // Window and terminal are checked from the same refusal, so a change of wording or of the
    // command in one that is not made in the other shows up here.
    EXPECT_EQ(GetParam().refusal.Line(), GetParam().line);
    EXPECT_FALSE(HasQuit());
    CloseMessage(key);
    EXPECT_TRUE(HasQuit());
    // A second is given for anything that might still start after the quit; neither the scene nor
    // the terms page may appear.
    Step(1);
    EXPECT_FALSE(Scene()->IsSceneStarted());
    EXPECT_FALSE(Shows("Alert:TermsPrivacy"));
}

INSTANTIATE_TEST_SUITE_P(Refusals, StartNoticeTest, testing::ValuesIn(kCases));

}  // namespace
