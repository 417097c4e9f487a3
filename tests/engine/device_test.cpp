#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include "engine/core/folders.h"
#include "engine/device/open_url.h"
#include "engine/device/preferences.h"
#include "support/command.h"
#include "support/plain_user.h"
#include "support/rig.h"

namespace {

/// The mode bits, which the superuser's own rights leave out.
int Mode(const QString& path) {
    struct stat facts{};
    return stat(qPrintable(path), &facts) == 0 ? int(facts.st_mode & 07777) : -1;
}

using DeviceTest = Rig;
using testing::HasSubstr;

TEST_F(DeviceTest, SavedPreferencesAreOnDiskForTheUserAlone) {
    const mode_t umaskBefore = umask(0);
    Preferences::SetString("Code", "A1");
    Preferences::SetInt("Gone", 1);
    EXPECT_EQ(Preferences::GetInt("Gone", 5), 1);
    EXPECT_EQ(Preferences::GetInt("Code", 5), 5);
    Preferences::DeleteKey("Gone");
    ASSERT_TRUE(Preferences::Save());
    umask(umaskBefore);
    const QString file = Folders::Data() + "/Preferences.ini";
    EXPECT_THAT(RunCommand("cat", {file}).toStdString(), AllOf(HasSubstr("Code=A1"), Not(HasSubstr("Gone"))));
    EXPECT_EQ(QFile::permissions(file) & 0x0777, QFile::ReadUser | QFile::WriteUser);
}

TEST_F(DeviceTest, PreferencesAreNeitherReadNorWrittenThroughWhatIsNoPlainFileOfTheUsers) {
    const QString file = Folders::Data() + "/Preferences.ini";
    const QString elsewhere = Folders::Data() + "/elsewhere.ini";
    RunCommand("tee", {elsewhere}, "[General]\nCode=planted\n");
    const auto plant = [&](const QString& path, bool isPipe) {
        return isPipe ? mkfifo(qPrintable(path), 0600) == 0 : QFile::link(elsewhere, path);
    };
    struct Case {
        QString name;
        bool isPipe;
        QString why;
    };
    const QList<Case> cases{
        {"Preferences.ini", true, "it is not a plain file"},
        {"Preferences.ini", false, "it is a symbolic link"},
        {"Preferences.ini.lock", true, "it is not a plain file"},
        {"Preferences.ini.lock", false, "it is a symbolic link"},
    };
    for (const auto& [name, isPipe, expected] : cases) {
        SCOPED_TRACE((name + (isPipe ? " pipe" : " link")).toStdString());
        const QString path = Folders::Data() + '/' + name;
        ASSERT_TRUE(plant(path, isPipe));
        StartRefusal why;
        EXPECT_FALSE(Preferences::CanKeep(why));
        EXPECT_EQ(why.Line(), "can't use " + path + " for the settings: " + expected +
                                  "; move it aside, or choose another folder with --data-dir");
        ASSERT_TRUE(QFile::remove(path));
        QFile::remove(file);  // Made where only the lock file is wrong.
    }

    ASSERT_TRUE(plant(file, false));
    AllowWarning("Preferences are not kept: can't use " + file +
                 " for the settings: it is a symbolic link; move it aside, or choose another folder with --data-dir");
    EXPECT_EQ(Preferences::GetString("Code"), "");
    Preferences::SetString("Code", "A1");
    EXPECT_EQ(Preferences::GetString("Code"), "A1");
    AllowWarning("Can't write ");
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(RunCommand("cat", {elsewhere}), "[General]\nCode=planted\n");
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), elsewhere);
}

/// Settings that the user has made read-only are theirs to keep so, for the superuser too, who could write them all the
/// same: they are read, a change holds for the run and is told once, and the file stays byte for byte as it was, only
/// no longer open to others.
void ExpectReadOnlyPreferencesKept(const QString& folder) {
    ASSERT_TRUE(Folders::UseData(folder));
    const QString file = Folders::Data() + "/Preferences.ini";
    const QByteArray chosen = "[General]\nCode=chosen\nOptOut=1\n";
    RunCommand("tee", {file}, chosen);
    ASSERT_EQ(chmod(qPrintable(file), 0444), 0);
    QStringList told;
    Preferences::RefusedChanges([&](const FileFlaw& flaw) { told += flaw.path; });

    StartRefusal why;
    EXPECT_TRUE(Preferences::CanKeep(why)) << why.Line().toStdString();
    EXPECT_EQ(Preferences::GetString("Code"), "chosen");
    // The same again is no change.
    Preferences::SetInt("OptOut", 1);
    Preferences::SetString("Code", "chosen");
    EXPECT_EQ(told, QStringList());
    // The command quotes the name for the shell, as every way out does.
    Rig::AllowWarning("Preferences.ini can only be read, and changes last until the program ends: use chmod u+w " +
                      ShellWord(file));
    Preferences::SetString("Code", "changed");
    Preferences::SetInt("OptOut", 0);
    Preferences::DeleteKey("Code");
    EXPECT_EQ(Preferences::GetInt("OptOut", 5), 0);
    EXPECT_EQ(told, QStringList{file});
    Rig::AllowWarning("Can't write " + file);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(RunCommand("cat", {file}), chosen);
    EXPECT_EQ(Mode(file), 0400);
    EXPECT_EQ(QDir(Folders::Data()).entryList(QDir::Files | QDir::Hidden), QStringList{"Preferences.ini"});
    Preferences::RefusedChanges({});
}

/// Run for the superuser, whom no mode holds, and for a plain user, in a data folder of that user's.
class PreferencesOfEach : public Rig, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Rig::SetUp();
        if (GetParam()) {
            user.emplace();
            if (!user->IsActive()) GTEST_SKIP() << user->Why().toStdString();
        } else if (geteuid() != 0) {
            GTEST_SKIP() << "the superuser passes whatever the mode; this is no superuser";
        }
    }
    /// A name that the shell must have quoted, as every way out quotes its names.
    QString Folder() const { return user ? user->Folder() : Folders::Data() + "/the superuser's"; }

    std::optional<PlainUser> user;
};

TEST_P(PreferencesOfEach, ReadOnlyAreReadAndStaySo) { ExpectReadOnlyPreferencesKept(Folder()); }

/// Settings that the user makes read-only while the game runs are written no more from then on, by no change and not at
/// the end, and the first change after it is told once, as at the start.
TEST_P(PreferencesOfEach, MadeReadOnlyDuringPlayAreWrittenNoMore) {
    ASSERT_TRUE(Folders::UseData(Folder()));
    const QString file = Folders::Data() + "/Preferences.ini";
    QList<FileFlaw> told;
    Preferences::RefusedChanges([&](const FileFlaw& flaw) { told += flaw; });
    StartRefusal why;
    ASSERT_TRUE(Preferences::CanKeep(why)) << why.Line().toStdString();
    Preferences::SetString("Code", "before");
    ASSERT_TRUE(Preferences::Save());
    const QByteArray kept = RunCommand("cat", {file});
    ASSERT_TRUE(kept.contains("Code=before"));

    ASSERT_EQ(chmod(qPrintable(file), 0400), 0);
    Rig::AllowWarning("Preferences.ini can only be read, and changes last until the program ends: use chmod u+w " +
                      ShellWord(file));
    Preferences::SetString("Code", "after");
    Preferences::SetInt("OptOut", 1);
    EXPECT_EQ(Preferences::GetString("Code"), "after");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].path, file);
    Rig::AllowWarning("Can't write " + file);
    EXPECT_FALSE(Preferences::Save());
    Frames(2);
    EXPECT_EQ(RunCommand("cat", {file}), kept);
    EXPECT_EQ(Mode(file), 0400);
    Preferences::RefusedChanges({});
}

/// Settings, or the lock file of their writes, that their owner can't read would be lost if they were moved aside: the
/// start names them with the command that gives their owner reading and writing back, for the superuser too, who could
/// read them all the same, and leaves them as they are. The command is enough.
TEST_P(PreferencesOfEach, UnreadableAreToldWithTheCommandThatKeepsThem) {
    const QString folder = Folder();
    const QByteArray kept = "[General]\nCode=kept\n";
    for (const QString name : {"Preferences.ini", "Preferences.ini.lock"}) {
        for (const int mode : {0200, 0000}) {
            SCOPED_TRACE((name + ' ' + QString::number(mode, 8)).toStdString());
            ASSERT_TRUE(Folders::UseData(folder));
            const QString file = folder + '/' + name;
            RunCommand("tee", {file}, kept);
            ASSERT_EQ(chmod(qPrintable(file), mode), 0);
            StartRefusal why;
            EXPECT_FALSE(Preferences::CanKeep(why));
            EXPECT_EQ(why.Line(), "can't use " + file + " for the settings: it can't be read; use chmod u+rw " +
                                      ShellWord(file) + ", or choose another folder with --data-dir");
            EXPECT_EQ(Mode(file), mode);
            RunCommand("sh", {"-c", why.Told().what});
            EXPECT_TRUE(Preferences::CanKeep(why)) << why.Line().toStdString();
            EXPECT_EQ(RunCommand("cat", {file}), kept);
            ASSERT_TRUE(QFile::remove(file));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Who, PreferencesOfEach, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PlainUser" : "Superuser"; });

TEST_F(DeviceTest, TheEmptyAddressOpensNothing) {
    OpenURL("");
    OpenURL("https://example.invalid/");
    EXPECT_EQ(OpenedURLs(), QStringList{"https://example.invalid/"});
}

}  // namespace
