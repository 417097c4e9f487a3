#include "engine/core/folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include "support/rig.h"

namespace {

using FoldersTest = Rig;

int Mode(const QString& path) {
    struct stat facts{};
    return stat(QFile::encodeName(path).constData(), &facts) == 0 ? int(facts.st_mode & 07777) : -1;
}

QByteArray Name(const QString& path) { return QFile::encodeName(path); }

/// The process's umask, for a scope.
class Umask {
public:
    explicit Umask(mode_t mask) : m_Before(umask(mask)) {}
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;
    ~Umask() { umask(m_Before); }

private:
    mode_t m_Before;
};

TEST_F(FoldersTest, OnlyWhatTheProgramMakesIsMadePrivate) {
    const QString root = Folders::Data();
    for (const mode_t mask : {022, 0, 0277}) {
        SCOPED_TRACE(mask);
        const Umask umask(mask);
        const QString shared = root + "/shared" + QString::number(mask);
        ASSERT_EQ(mkdir(Name(shared), 0), 0);
        ASSERT_EQ(chmod(Name(shared), 01777), 0);

        // A folder that the program makes is the user's alone, so it may serve even in a folder that anyone can
        // write, as long as that one is sticky.
        ASSERT_TRUE(Folders::UseData(shared + "/made/../made/data/"));
        const QString data = shared + "/made/data";
        EXPECT_EQ(Folders::Data(), data);
        EXPECT_EQ(Mode(shared), 01777);
        EXPECT_EQ(Mode(shared + "/made"), 0700);
        EXPECT_EQ(Mode(data), 0700);
        EXPECT_EQ(Mode(Folders::Cache()), 0700);

        const QString file = data + "/file";
        EXPECT_FALSE(Folders::MakePrivate(file, false));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(Folders::MakePrivate(file));
        EXPECT_EQ(Mode(file), 0600);
        // What the group and others may do is taken away, and nothing is given: read-only stays read-only.
        for (const bool create : {false, true}) {
            for (const auto& [mode, expected] : {std::pair{0666, 0600}, {0640, 0600}, {0444, 0400}, {0400, 0400}}) {
                ASSERT_EQ(chmod(Name(file), mode), 0);
                EXPECT_TRUE(Folders::MakePrivate(file, create));
                EXPECT_EQ(Mode(file), expected) << std::oct << mode << (create ? " made if missing" : "");
            }
        }
        EXPECT_FALSE(Folders::MakePrivate(Folders::Cache()));
        EXPECT_EQ(Mode(Folders::Cache()), 0700);
    }
}

TEST_F(FoldersTest, AFolderThatAnotherUserCouldChangeIsRefusedAndKeepsItsMode) {
    const QString root = Folders::Data();
    const auto folder = [&](const QString& name, mode_t mode) {
        const QString path = root + '/' + name;
        EXPECT_EQ(mkdir(Name(path), 0700), 0);
        EXPECT_EQ(chmod(Name(path), mode), 0);
        return path;
    };
    const QString open = folder("open", 0777);
    const QString sticky = folder("sticky", 01777);
    const QString group = folder("group", 0770);
    const QString own = folder("own", 0700);
    ASSERT_EQ(symlink(Name(open), Name(root + "/toOpen")), 0);
    ASSERT_EQ(symlink(Name(own), Name(root + "/toOwn")), 0);

    struct Case {
        QString path;
        QString why;  // Nothing: it serves.
    };
    QList<Case> cases{
        {open, "other users can write in it (its mode is 0777)"},
        {sticky, "other users can write in it (its mode is 1777)"},
        {group, "other users can write in it (its mode is 0770)"},
        {open + "/data", "other users can write in " + open + " above it (its mode is 0777)"},
        {group + "/data", "other users can write in " + group + " above it (its mode is 0770)"},
        {root + "/toOpen", "other users can write in it (its mode is 0777)"},
        {root + "/toOpen/data", "other users can write in " + open + " above it (its mode is 0777)"},
        {root + "/toOwn/data", ""},
    };
    if (geteuid() == 0) {
        const QString theirs = folder("theirs", 0700);
        const QString theirsOpen = folder("theirsOpen", 01755);
        ASSERT_EQ(chown(Name(theirs), 65534, 65534), 0);
        ASSERT_EQ(chown(Name(theirsOpen), 65534, 65534), 0);
        cases += Case{theirs, "it belongs to another user"};
        cases += Case{theirsOpen + "/data", theirsOpen + " above it belongs to another user"};
    }
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path.toStdString());
        const QStringList before = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString usedBefore = Folders::Data();
        QString error;
        EXPECT_EQ(Folders::UseData(path, error), why.isEmpty());
        if (why.isEmpty()) {
            EXPECT_EQ(Folders::Data(), own + "/data");
            EXPECT_EQ(Mode(own + "/data"), 0700);
            continue;
        }
        EXPECT_EQ(error, "can't use the data folder " + path + ": " + why);
        EXPECT_EQ(Folders::Data(), usedBefore);
        EXPECT_FALSE(QFile::exists(path) && path.endsWith("/data")) << "made where it is refused";
        EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
    for (const auto& [path, mode] : {std::pair{open, 0777}, {sticky, 01777}, {group, 0770}}) {
        EXPECT_EQ(Mode(path), mode) << path.toStdString();
        EXPECT_TRUE(QDir(path).isEmpty()) << path.toStdString();
    }
}

TEST_F(FoldersTest, AFolderThatCantBeUsedIsRefusedWithTheSystemsReason) {
    const QString root = Folders::Data();
    const QString file = root + "/file";
    ASSERT_TRUE(Folders::MakePrivate(file));
    const QString locked = root + "/locked";
    ASSERT_EQ(mkdir(Name(locked), 0500), 0);

    struct Case {
        QString path;
        QString error;
    };
    QList<Case> cases{
        {"", "the data folder's path is empty"},
        {file, "can't use the data folder " + file + ": Not a directory"},
        {file + "/data", "can't make the data folder " + file + "/data: Not a directory"},
        {QString::fromUtf8(Name(root) + "/no\xff"),
         "can't use the data folder " + root + "/no\uFFFD: its name is not UTF-8"},
    };
    // The superuser may write anywhere.
    if (geteuid() != 0) {
        cases += {locked, "can't use the data folder " + locked + ": Permission denied"};
        cases += {locked + "/data", "can't make the data folder " + locked + "/data: Permission denied"};
    }
    for (const auto& [path, expected] : cases) {
        QString error;
        EXPECT_FALSE(Folders::UseData(path, error));
        EXPECT_EQ(error, expected);
        EXPECT_EQ(Folders::Data(), root);
    }
}

TEST_F(FoldersTest, AFileThatIsNoPlainFileOfTheUsersIsRefusedAndLeftAsItIs) {
    const QString root = Folders::Data();
    const QString target = root + "/target";
    ASSERT_TRUE(Folders::MakePrivate(target));
    ASSERT_EQ(chmod(Name(target), 0644), 0);
    ASSERT_EQ(symlink(Name(target), Name(root + "/link")), 0);
    ASSERT_EQ(mkfifo(Name(root + "/fifo"), 0600), 0);
    ASSERT_EQ(mkdir(Name(root + "/folder"), 0700), 0);

    struct Case {
        QString name;
        QString why;
    };
    QList<Case> cases{
        {"link", "it is a symbolic link"},
        {"fifo", "it is not a plain file"},
        {"folder", "it is not a plain file"},
    };
    if (geteuid() == 0) {
        ASSERT_TRUE(Folders::MakePrivate(root + "/theirs"));
        ASSERT_EQ(chown(Name(root + "/theirs"), 65534, 65534), 0);
        cases += Case{"theirs", "it belongs to another user"};
    }
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name.toStdString());
        QString why;
        EXPECT_EQ(Folders::OpenPrivate(root + "/" + name, true, why), -1);
        EXPECT_EQ(why, expected);
    }
    EXPECT_EQ(Mode(target), 0644);

    // The cache folder is written into by name, so what stands in its place is not used either.
    ASSERT_EQ(symlink(Name(root + "/folder"), Name(root + "/cache")), 0);
    AllowWarning("The cache folder " + root + "/cache can't be used: it is a symbolic link");
    EXPECT_EQ(Folders::Cache(), "");
}

TEST(DefaultDataFolder, IsUnderTheUsersDataHomeAndNeverRelative) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    const QString known = QFile::decodeName(user->pw_dir) + "/.local/share/darkchess";
    const struct {
        std::optional<QByteArray> home, dataHome;
        QString expected;
    } cases[] = {
        {"/home/player", "/data/home/", "/data/home/darkchess"},
        {"/home/player", std::nullopt, "/home/player/.local/share/darkchess"},
        {"/home/player", "relative", "/home/player/.local/share/darkchess"},
        {std::nullopt, std::nullopt, known},
        {"", "", known},
    };
    for (const auto& [homeSet, dataHomeSet, expected] : cases) {
        SCOPED_TRACE(expected.toStdString());
        homeSet ? qputenv("HOME", *homeSet) : qunsetenv("HOME");
        dataHomeSet ? qputenv("XDG_DATA_HOME", *dataHomeSet) : qunsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Folders::DefaultData(), expected);
    }
    qputenv("HOME", home);
    dataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataHome);
}

}  // namespace
