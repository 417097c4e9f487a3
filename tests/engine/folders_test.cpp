#include "engine/core/folders.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstring>
#include <functional>
#include <tuple>

#include "support/command.h"
#include "support/plain_user.h"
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

/// Lets `user` read and write in `folder` by an access list, where its file system keeps one.
bool GrantByAccessList(const QString& folder, uint32_t user) {
    struct Entry {
        uint16_t tag, rights;
        uint32_t id;
    };
    const uint32_t version = 2;
    const Entry entries[] = {{0x01, 7, ~0U}, {0x02, 7, user}, {0x04, 0, ~0U}, {0x10, 7, ~0U}, {0x20, 0, ~0U}};
    QByteArray list(reinterpret_cast<const char*>(&version), sizeof version);
    list.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return setxattr(Name(folder), "system.posix_acl_access", list.constData(), list.size(), 0) == 0;
}

/// A group number that no group entry names and no user has as their own, so that a folder of that group can be
/// written by its owner alone. Found by the system's lists themselves.
gid_t NoOnesGroup() {
    for (gid_t group = 47'000;; ++group) {
        bool isUsed = getgrgid(group) != nullptr;
        setpwent();
        while (const passwd* user = getpwent()) isUsed = isUsed || user->pw_gid == group;
        endpwent();
        if (!isUsed) return group;
    }
}

/// For its scope, the calling thread has mounts of its own, which no other program sees and which end with it: the
/// test's way to put a device that can only be read, or other lists of the system, under the program.
class PrivateMounts {
public:
    PrivateMounts() : m_Before(open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC)) {
        if (geteuid() != 0) {
            m_Why = "mounts take the superuser";
        } else if (m_Before < 0 || unshare(CLONE_NEWNS) != 0 ||
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_Why = QString("no mounts of its own: ") + std::strerror(errno);
        }
    }
    PrivateMounts(const PrivateMounts&) = delete;
    PrivateMounts& operator=(const PrivateMounts&) = delete;
    ~PrivateMounts() {
        if (m_Before >= 0 && m_Why.isEmpty() && setns(m_Before, CLONE_NEWNS) != 0) {
            ADD_FAILURE() << "the mounts of the process can't be had back: " << std::strerror(errno);
        }
        if (m_Before >= 0) close(m_Before);
    }

    bool IsActive() const { return m_Why.isEmpty(); }
    const QString& Why() const { return m_Why; }

private:
    int m_Before;
    QString m_Why;
};

TEST(GroupRule, AGroupHoldsOthersOnlyWhenAnotherUserCanWriteByIt) {
    constexpr uid_t kMe = 1000;
    const QList<UserEntry> users{
        {"root", 0, 0}, {"me", kMe, 1000}, {"other", 1001, 1001}, {"nobody", 65534, 65534}, {"alias", kMe, 1000}};
    const struct {
        const char* what;
        gid_t group;
        QList<GroupEntry> entries;
        bool holdsOthers;
    } cases[] = {
        {"a member listed by the group", 2000, {{"crew", 2000, {"me", "other"}}}, true},
        {"another user's own group", 1001, {{"other", 1001, {}}}, true},
        {"a second name on the number, listing another user", 1000, {{"me", 1000, {}}, {"me2", 1000, {"other"}}}, true},
        {"a second name on the number, listing the user alone", 1000, {{"me", 1000, {}}, {"me2", 1000, {"me"}}}, false},
        {"a name that no user has", 2000, {{"crew", 2000, {"ghost"}}}, true},
        {"an empty group", 50, {{"staff", 50, {}}}, false},
        {"a group that no entry names", 4242, {}, false},
        {"root's group", 0, {{"root", 0, {"root"}}}, false},
        {"the user's own group, listing the user by another name", 1000, {{"me", 1000, {"me", "alias"}}}, false},
        {"an entry of another number, listing another user",
         2000,
         {{"crew", 2000, {"me"}}, {"rest", 2001, {"other"}}},
         false},
    };
    for (const auto& [what, group, entries, holdsOthers] : cases) {
        EXPECT_EQ(HoldsOthers(group, kMe, entries, users), holdsOthers) << what;
    }
    // Root's group holds someone else once another user has it as their own.
    EXPECT_TRUE(HoldsOthers(0, kMe, {{"root", 0, {}}}, users + QList<UserEntry>{{"operator", 11, 0}}));
    EXPECT_FALSE(HoldsOthers(0, 0, {{"root", 0, {}}}, users));
}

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
    const auto folder = [&](const QString& name, mode_t mode, gid_t group = getegid()) {
        const QString path = root + '/' + name;
        EXPECT_EQ(mkdir(Name(path), 0700), 0);
        EXPECT_EQ(chown(Name(path), geteuid(), group), 0);
        EXPECT_EQ(chmod(Name(path), mode), 0);
        return path;
    };
    const QString open = folder("open", 0777);
    const QString sticky = folder("sticky", 01777);
    const QString own = folder("own", 0700);
    ASSERT_EQ(symlink(Name(open), Name(root + "/toOpen")), 0);
    ASSERT_EQ(symlink(Name(own), Name(root + "/toOwn")), 0);
    ASSERT_EQ(symlink("own/../toOwn/.", Name(root + "/upAndDown")), 0);
    const QString away = "; choose another folder with --data-dir";
    const auto orUse = [](const QString& command) {
        return "; use " + command + ", or choose another folder with --data-dir";
    };

    struct Case {
        QString path;
        QString why;  // Nothing: it serves.
        QString made = own + "/data";
    };
    QList<Case> cases{
        {open, "all users can write in it (its mode is 0777)" + orUse("chmod o-w " + open)},
        // Only the user can put right a folder that can't be, so there is no command for it.
        {sticky, "all users can write in it (its mode is 1777)" + away},
        {open + "/data",
         "all users can write in " + open + " above it (its mode is 0777)" + orUse("chmod o-w " + open)},
        {root + "/toOpen", "all users can write in it (its mode is 0777)" + orUse("chmod o-w " + open)},
        {root + "/toOwn/data", ""},
        {root + "/upAndDown/data", ""},
    };
    if (geteuid() == 0) {
        // A group that holds no one else serves, as the user's own group of their name does; but not when the
        // folder's access list lets another user write in it, which the group's part of the mode allows.
        const gid_t noOnes = NoOnesGroup();
        const QString grouped = folder("ownGroup", 02775, noOnes);
        cases += Case{grouped + "/data", "", grouped + "/data"};
        cases += Case{grouped, "", grouped};
        const QString listed = folder("listed", 0700, noOnes);
        if (GrantByAccessList(listed, 65534)) {
            const QString nobody = QFile::decodeName(getpwuid(65534)->pw_name);
            cases += Case{listed + "/data", "the user " + nobody + " can write in " + listed +
                                                " above it by its access list (its mode is 0770)" +
                                                orUse("chmod g-w " + listed)};
        }
    }
    if (geteuid() == 0) {
        // The user nobody has this group as their own, so it holds someone else.
        const QString group = folder("group", 0770, 65534);
        const QString groupName = QFile::decodeName(getgrgid(65534)->gr_name);
        const QString groupCanWrite = "the group " + groupName + ", which holds other users, can write in ";
        cases += Case{group, groupCanWrite + "it (its mode is 0770)" + orUse("chmod g-w " + group)};
        cases +=
            Case{group + "/data", groupCanWrite + group + " above it (its mode is 0770)" + orUse("chmod g-w " + group)};
        const QString theirs = folder("theirs", 0700);
        const QString theirsOpen = folder("theirsOpen", 01755);
        ASSERT_EQ(chown(Name(theirs), 65534, 65534), 0);
        ASSERT_EQ(chown(Name(theirsOpen), 65534, 65534), 0);
        const QString nobody = QFile::decodeName(getpwuid(65534)->pw_name);
        cases += Case{theirs, "it belongs to another user (" + nobody + ")" + away};
        cases += Case{theirsOpen + "/data", theirsOpen + " above it belongs to another user (" + nobody + ")" + away};
        // Whoever owns a link on the way decides where it leads; the system's own links are followed.
        const QString aim = folder("aim", 0700);
        ASSERT_EQ(symlink(Name(aim), Name(root + "/theirLink")), 0);
        ASSERT_EQ(lchown(Name(root + "/theirLink"), 65534, 65534), 0);
        ASSERT_EQ(symlink(Name(root + "/theirLink"), Name(root + "/toTheirLink")), 0);
        const QString theirLink = "the symbolic link " + root + "/theirLink on the way belongs to another user" + away;
        cases += Case{root + "/theirLink/data", theirLink};
        cases += Case{root + "/toTheirLink/data", theirLink};
        cases += Case{root + "/theirLink", theirLink};
    }
    for (const auto& [path, why, made] : cases) {
        SCOPED_TRACE(path.toStdString());
        const QStringList before = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString usedBefore = Folders::Data();
        StartRefusal refusal;
        EXPECT_EQ(Folders::UseData(path, refusal), why.isEmpty());
        if (why.isEmpty()) {
            EXPECT_EQ(Folders::Data(), made);
            EXPECT_EQ(Mode(made) & 0777, made.endsWith("/data") ? 0700 : 0775);
            continue;
        }
        EXPECT_EQ(refusal.Line(), "can't use the data folder " + path + ": " + why);
        EXPECT_EQ(Folders::Data(), usedBefore);
        EXPECT_FALSE(QFile::exists(path) && path.endsWith("/data")) << "made where it is refused";
        EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
    if (geteuid() == 0) EXPECT_TRUE(QDir(root + "/aim").isEmpty());
    for (const auto& [path, mode] : {std::pair{open, 0777}, {sticky, 01777}}) {
        EXPECT_EQ(Mode(path), mode) << path.toStdString();
        EXPECT_TRUE(QDir(path).isEmpty()) << path.toStdString();
    }
}

/// Every way out that a refusal gives, run as given by the user, puts right all that it names and takes away no more
/// than it must, so that the next start serves. Each case is made for real, by the test's own user and, where that
/// is the superuser, again by the user nobody, whom the system holds to modes.
TEST_F(FoldersTest, EveryCommandThatARefusalGivesPutsItRightWhenRunOnce) {
    /// Who meets the case: the superuser writes and enters wherever the owner has not closed a folder.
    enum class Who { Anyone, Held, Superuser };
    struct Folder {
        mode_t mode;
        mode_t after;
        std::optional<gid_t> group = std::nullopt;
    };
    struct Case {
        const char* what;
        Who who;
        /// Each in the one before. The last is the data folder, or where it is to be made.
        QList<Folder> folders;
        bool isDataMissing;
        /// With %1, %2 and %3 for the folders; nothing where it serves at once.
        QString why;
        QString command;
        /// The first folder can't be entered, so what lies below it is looked at only by the next start.
        bool isHiding = false;
    };
    const gid_t noOnes = geteuid() == 0 ? NoOnesGroup() : getegid();
    const gid_t nobodys = 65534;
    const QString nobodysGroup = QFile::decodeName(getgrgid(nobodys)->gr_name);
    const QString heldBy = "the group " + nobodysGroup + ", which holds other users, can write in ";
    const Case cases[] = {
        {"a folder above open to all",
         Who::Anyone,
         {{0757, 0755}, {0700, 0700}},
         false,
         "all users can write in %1 above it (its mode is 0757)",
         "chmod o-w %1"},
        {"a folder above of mode 0777 whose group holds no one",
         Who::Superuser,
         {{0777, 0775, noOnes}, {0700, 0700}},
         false,
         "all users can write in %1 above it (its mode is 0777)",
         "chmod o-w %1"},
        {"a folder above that a group holding others can write",
         Who::Superuser,
         {{0775, 0755, nobodys}, {0700, 0700}},
         false,
         heldBy + "%1 above it (its mode is 0775)",
         "chmod g-w %1"},
        {"a data folder of mode 0500", Who::Anyone, {{0500, 0700}}, false, "it can't be written", "chmod u+w %1"},
        {"a data folder of mode 0400",
         Who::Anyone,
         {{0400, 0700}},
         false,
         "it can't be written or entered",
         "chmod u+wx %1"},
        {"a data folder of mode 0600", Who::Anyone, {{0600, 0700}}, false, "it can't be entered", "chmod u+x %1"},
        {"a data folder to be made in a folder of mode 0500",
         Who::Anyone,
         {{0500, 0700}},
         true,
         "%1 above it can't be written",
         "chmod u+w %1"},
        {"two folders above",
         Who::Anyone,
         {{0757, 0755}, {0757, 0755}, {0700, 0700}},
         false,
         "all users can write in %1 above it (its mode is 0757), and all users can write in %2 (its mode is 0757)",
         "chmod o-w %1 %2"},
        {"two folders above and a data folder of mode 0500",
         Who::Anyone,
         {{0757, 0755}, {0757, 0755}, {0500, 0700}},
         false,
         "all users can write in %1 above it (its mode is 0757), and all users can write in %2 (its mode is 0757), "
         "and %3 can't be written",
         "chmod o-w %1 %2 && chmod u+w %3"},
        // The one open to all keeps its group's right, which harms no one; the other keeps what all users may do.
        {"one folder above open to all, one that a group holding others can write, and a data folder of mode 0500",
         Who::Superuser,
         {{0777, 0775, noOnes}, {0775, 0755, nobodys}, {0500, 0700}},
         false,
         "all users can write in %1 above it (its mode is 0777), and " + heldBy +
             "%2 (its mode is 0775), and %3 can't be written",
         "chmod o-w %1 && chmod g-w %2 && chmod u+w %3"},
        {"a folder above that its owner can't enter",
         Who::Held,
         {{0600, 0700}, {0700, 0700}},
         false,
         "%1 above it can't be entered",
         "chmod u+x %1",
         true},
        {"a folder above that its owner can't enter", Who::Superuser, {{0600, 0600}, {0700, 0700}}, false, "", ""},
        {"a folder above open to all that its owner can't enter",
         Who::Held,
         {{0656, 0754}, {0700, 0700}},
         false,
         "all users can write in %1 above it (its mode is 0656), and %1 can't be entered",
         "chmod u+x,o-w %1",
         true},
    };
    const auto run = [&](const QString& base, Who who) {
        for (qsizetype at = 0; at < std::ssize(cases); ++at) {
            const auto& [what, meets, folders, isDataMissing, why, command, isHiding] = cases[at];
            if (meets != Who::Anyone && meets != who) continue;
            SCOPED_TRACE(what);
            QStringList paths{base + "/case" + QString::number(at)};
            for (qsizetype i = 1; i < folders.size(); ++i) paths += paths.last() + "/f" + QString::number(i);
            // Made open, and closed from the bottom up, so that each can be made in the one before.
            for (const QString& path : paths) ASSERT_EQ(mkdir(Name(path), 0700), 0);
            for (qsizetype i = folders.size() - 1; i >= 0; --i) {
                if (folders[i].group) ASSERT_EQ(chown(Name(paths[i]), geteuid(), *folders[i].group), 0);
                ASSERT_EQ(chmod(Name(paths[i]), folders[i].mode), 0);
            }
            const auto named = [&](QString text) {
                for (qsizetype i = 0; i < paths.size(); ++i) text.replace('%' + QString::number(i + 1), paths[i]);
                return text;
            };
            const QString data = isDataMissing ? paths.last() + "/data" : paths.last();
            StartRefusal refusal;
            if (why.isEmpty()) {
                EXPECT_TRUE(Folders::UseData(data, refusal)) << refusal.Line().toStdString();
            } else {
                ASSERT_FALSE(Folders::UseData(data, refusal));
                const QString hidden =
                    isHiding
                        ? named("; what lies below %1 can only be looked at once it can be entered, at the next start")
                        : QString();
                EXPECT_EQ(refusal.Line(), "can't use the data folder " + data + ": " + named(why) + "; use " +
                                              named(command) + ", or choose another folder with --data-dir" + hidden);
                EXPECT_FALSE(QFile::exists(paths.last() + "/data") && isDataMissing) << "made where it is refused";
                // Followed once, as the user would, it is enough.
                RunCommand("sh", {"-c", refusal.Told().what});
                EXPECT_TRUE(Folders::UseData(data, refusal)) << refusal.Line().toStdString();
            }
            EXPECT_EQ(Folders::Data(), data);
            for (qsizetype i = 0; i < paths.size(); ++i) EXPECT_EQ(Mode(paths[i]), folders[i].after) << i;
        }
    };
    const QString base = Folders::Data();
    if (geteuid() == 0) {
        const PlainUser user;
        ASSERT_TRUE(user.IsActive()) << user.Why().toStdString();
        SCOPED_TRACE("as the user nobody");
        run(user.Folder(), Who::Held);
    }
    run(base, geteuid() == 0 ? Who::Superuser : Who::Held);
}

/// A name is handed to the shell as one word whatever it holds, so the way out mends that folder and runs nothing else.
TEST_F(FoldersTest, TheWayOutQuotesEachNameForTheShell) {
    const QString root = Folders::Data();
    const QString odd = root + "/it's a; touch planted #";
    ASSERT_EQ(mkdir(Name(odd), 0700), 0);
    ASSERT_EQ(chmod(Name(odd), 0757), 0);
    StartRefusal refusal;
    ASSERT_FALSE(Folders::UseData(odd + "/data", refusal));
    const QString command = refusal.Told().what;
    EXPECT_EQ(command, "chmod o-w '" + root + "/it'\\''s a; touch planted #'");
    RunCommand("sh", {"-c", "cd \"$0\" && " + command, root});
    EXPECT_EQ(Mode(odd), 0755);
    EXPECT_FALSE(QFile::exists(root + "/planted"));
    EXPECT_TRUE(Folders::UseData(odd + "/data", refusal)) << refusal.Line().toStdString();

    const struct {
        QString word, quoted;
    } words[] = {
        {"/home/player/.local", "/home/player/.local"},
        {"/home/プレイヤー/data-dir", "/home/プレイヤー/data-dir"},
        {"/media/my games", "'/media/my games'"},
        {"/tmp/$HOME`x`", "'/tmp/$HOME`x`'"},
        {"~/data", "'~/data'"},
        {"/tmp/a\nb'c", "$'/tmp/a\\nb\\'c'"},
    };
    for (const auto& [word, quoted] : words) EXPECT_EQ(ShellWord(word), quoted) << word.toStdString();
}

/// Modes don't hold the superuser, so a folder of the system that only its group can write, where that group holds
/// no one, is written by the superuser alone, as /srv/games at 0775 root:root is.
TEST_F(FoldersTest, ASystemFolderAboveThatOnlyAnEmptyGroupCanWriteServesAPlainUser) {
    if (geteuid() != 0) GTEST_SKIP() << "A folder of the system takes the superuser to make";
    const QString games = Folders::Data() + "/games";
    const QString theirs = games + "/theirs";
    ASSERT_EQ(mkdir(Name(games), 0700), 0);
    ASSERT_EQ(chown(Name(games), 0, NoOnesGroup()), 0);
    ASSERT_EQ(chmod(Name(games), 0775), 0);
    ASSERT_EQ(mkdir(Name(theirs), 0700), 0);
    ASSERT_EQ(chown(Name(theirs), 65534, 65534), 0);
    const PlainUser user;
    ASSERT_TRUE(user.IsActive()) << user.Why().toStdString();
    StartRefusal refusal;
    EXPECT_TRUE(Folders::UseData(theirs + "/data", refusal)) << refusal.Line().toStdString();
    EXPECT_EQ(Folders::Data(), theirs + "/data");
}

/// A folder of the system that the user can't enter is not the user's to open: the line names it, as the message does.
TEST_F(FoldersTest, ASystemFolderAboveThatAPlainUserCantEnterIsNamed) {
    if (geteuid() != 0) GTEST_SKIP() << "A folder of the system takes the superuser to make";
    const QString closed = Folders::Data() + "/closed";
    ASSERT_EQ(mkdir(Name(closed), 0700), 0);
    const PlainUser user;
    ASSERT_TRUE(user.IsActive()) << user.Why().toStdString();
    StartRefusal refusal;
    EXPECT_FALSE(Folders::UseData(closed + "/x/data", refusal));
    EXPECT_EQ(refusal.Line(), "can't use the data folder " + closed + "/x/data: " + closed +
                                  " above it: Permission denied; choose another folder with --data-dir");
    EXPECT_EQ(refusal.Told().causes.value(0).path, closed);
}

TEST_F(FoldersTest, AFolderThatCantBeUsedIsRefusedWithTheSystemsReason) {
    const QString root = Folders::Data();
    const QString file = root + "/file";
    ASSERT_TRUE(Folders::MakePrivate(file));

    struct Case {
        QString path;
        QString error;
    };
    QList<Case> cases{
        {"", "the data folder's path is empty; choose another folder with --data-dir"},
        {file, "can't use the data folder " + file + ": Not a directory; choose another folder with --data-dir"},
        {file + "/data",
         "can't make the data folder " + file + "/data: Not a directory; choose another folder with --data-dir"},
        {QString::fromUtf8(Name(root) + "/no\xff"),
         "can't use the data folder " + root +
             "/no\uFFFD: its name is not UTF-8; choose another folder with --data-dir"},
        // A link of the user's own to a drive that is not there: the folder is not made in its place.
        {root + "/toDrive", "can't use the data folder " + root + "/toDrive: " + root +
                                "/toDrive is a symbolic link to the folder " + root +
                                "/drive/darkchess, which does not "
                                "exist; connect the drive that holds " +
                                root +
                                "/drive/darkchess or make that folder, or "
                                "choose another folder with --data-dir"},
        {root + "/toMissing/data", "can't use the data folder " + root + "/toMissing/data: " + root +
                                       "/toMissing is a symbolic link to the folder " + root +
                                       "/missing, which does "
                                       "not exist; connect the drive that holds " +
                                       root +
                                       "/missing or make that "
                                       "folder, or choose another folder with --data-dir"},
        {root + "/loop/data",
         "can't use the data folder " + root +
             "/loop/data: Too many levels of symbolic links; choose another folder with --data-dir"},
    };
    ASSERT_EQ(symlink("/" + Name(root) + "/drive/darkchess", Name(root + "/toDrive")), 0);
    ASSERT_EQ(symlink("missing", Name(root + "/toMissing")), 0);
    ASSERT_EQ(symlink("loop", Name(root + "/loop")), 0);
    for (const auto& [path, expected] : cases) {
        StartRefusal refusal;
        EXPECT_FALSE(Folders::UseData(path, refusal));
        EXPECT_EQ(refusal.Line(), expected);
        EXPECT_EQ(Folders::Data(), root);
    }
    EXPECT_FALSE(QFile::exists(root + "/drive"));
    EXPECT_FALSE(QFile::exists(root + "/missing"));
}

/// In a sticky folder another user can put something where the start is about to make a folder. What is there by then
/// is judged as if it had been there from the start, and nothing is made through it.
TEST_F(FoldersTest, WhatComesInTheWayOfAFolderBeingMadeIsJudgedAndNothingIsMadeThroughIt) {
    const QString root = Folders::Data();
    const QString sticky = root + "/ST";
    const QString secret = root + "/secret";
    ASSERT_EQ(mkdir(Name(sticky), 0700), 0);
    ASSERT_EQ(chmod(Name(sticky), 01777), 0);
    ASSERT_EQ(mkdir(Name(secret), 0700), 0);
    const QString x = sticky + "/x";
    const QString data = x + "/dc";
    const uid_t nobody = 65534;
    const QString away = "; choose another folder with --data-dir";
    struct Case {
        const char* what;
        bool needsSuperuser;
        std::function<void()> plant;
        /// Nothing where it serves, at `made`.
        QString why;
        QString made;
    };
    const Case cases[] = {
        {"another user's link to a folder of the user's", true,
         [&] {
             ASSERT_EQ(symlink(Name(secret), Name(x)), 0);
             ASSERT_EQ(lchown(Name(x), nobody, nobody), 0);
         },
         "the symbolic link " + x + " on the way belongs to another user" + away},
        {"another user's folder", true,
         [&] {
             ASSERT_EQ(mkdir(Name(x), 0777), 0);
             ASSERT_EQ(chown(Name(x), nobody, nobody), 0);
         },
         x + " above it belongs to another user (" + QFile::decodeName(getpwuid(nobody)->pw_name) + ")" + away},
        {"a link of the user's own to a folder that is missing", false,
         [&] { ASSERT_EQ(symlink(Name(root + "/gone"), Name(x)), 0); },
         x + " is a symbolic link to the folder " + root +
             "/gone, which does not exist; connect the drive that holds " + root +
             "/gone or make that folder, or choose another folder with --data-dir"},
        {"a link of the user's own to a folder of the user's", false,
         [&] { ASSERT_EQ(symlink(Name(secret), Name(x)), 0); }, "", secret + "/dc"},
        {"the same folder, made by another start of the user's", false, [&] { ASSERT_EQ(mkdir(Name(x), 0700), 0); }, "",
         data},
    };
    for (const auto& [what, needsSuperuser, plant, why, made] : cases) {
        if (needsSuperuser && geteuid() != 0) continue;
        SCOPED_TRACE(what);
        QStringList asked;
        Folders::ForTests::SetBeforeMaking([&](const QString& folder) {
            if (asked.isEmpty()) plant();
            asked += folder;
        });
        StartRefusal refusal;
        const bool isServed = Folders::UseData(data, refusal);
        Folders::ForTests::SetBeforeMaking({});
        EXPECT_EQ(asked.value(0), x);
        if (why.isEmpty()) {
            EXPECT_TRUE(isServed) << refusal.Line().toStdString();
            EXPECT_EQ(Folders::Data(), made);
            EXPECT_EQ(Mode(made), 0700);
        } else {
            EXPECT_FALSE(isServed);
            EXPECT_EQ(refusal.Line(), "can't use the data folder " + data + ": " + why);
            EXPECT_TRUE(QDir(secret).isEmpty());
            EXPECT_FALSE(QFile::exists(root + "/gone"));
        }
        if (QFileInfo(x).isSymLink()) {
            ASSERT_EQ(unlink(Name(x)), 0);
        } else {
            ASSERT_TRUE(QDir(x).removeRecursively());
        }
        QDir(secret + "/dc").removeRecursively();
    }
}

/// A folder on a device that can only be read can't be written whatever its mode says, so no change of mode is
/// offered for it.
TEST_F(FoldersTest, AFolderOnADeviceThatCanOnlyBeReadIsToldAsSuch) {
    const PrivateMounts mounts;
    if (!mounts.IsActive()) GTEST_SKIP() << mounts.Why().toStdString();
    const QString device = Folders::Data() + "/device";
    ASSERT_EQ(mkdir(Name(device), 0700), 0);
    ASSERT_EQ(mount("tmpfs", Name(device), "tmpfs", 0, "mode=0700"), 0) << std::strerror(errno);
    for (const auto& [name, mode] :
         {std::pair{"closed", 0500}, {"open", 0700}, {"madeIn", 0500}, {"shared", 0777}, {"shared/data", 0700}}) {
        ASSERT_EQ(mkdir(Name(device + '/' + name), 0700), 0);
        ASSERT_EQ(chmod(Name(device + '/' + name), mode), 0);
    }
    ASSERT_EQ(mount(nullptr, Name(device), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    const struct {
        QString path, why;
    } cases[] = {
        {device + "/closed", "it"},
        {device + "/open", "it"},
        {device, "it"},
        {device + "/madeIn/data", device + "/madeIn above it"},
        {device + "/missing", device + " above it"},
    };
    for (const auto& [path, which] : cases) {
        SCOPED_TRACE(path.toStdString());
        StartRefusal refusal;
        EXPECT_FALSE(Folders::UseData(path, refusal));
        EXPECT_EQ(refusal.Line(), "can't use the data folder " + path + ": " + which +
                                      " is on a read-only device; choose another folder with --data-dir");
        const RefusalTelling told = refusal.Told();
        ASSERT_EQ(told.causes.size(), 1);
        EXPECT_EQ(told.causes[0].Told().key, std::string_view("StartWhyReadOnlyDevice"));
        EXPECT_EQ(told.way, RefusalTelling::Way::DataDir);
    }
    // Nor is one offered for a folder above that others could write in by another way to it.
    StartRefusal refusal;
    EXPECT_FALSE(Folders::UseData(device + "/shared/data", refusal));
    EXPECT_EQ(refusal.Line(), "can't use the data folder " + device + "/shared/data: all users can write in " + device +
                                  "/shared above it (its mode is 0777); choose another folder with --data-dir");
    EXPECT_EQ(Mode(device + "/closed"), 0500);
    EXPECT_EQ(umount2(Name(device), 0), 0) << std::strerror(errno);
}

/// A number may have several names in the system's list of groups, each listing members of its own, and a folder
/// that the group can write is judged by them all.
TEST_F(FoldersTest, EachEntryOfAGroupsNumberInTheSystemsListCounts) {
    const PrivateMounts mounts;
    if (!mounts.IsActive()) GTEST_SKIP() << mounts.Why().toStdString();
    const gid_t group = NoOnesGroup();
    const QString folder = Folders::Data() + "/grouped";
    ASSERT_EQ(mkdir(Name(folder), 0700), 0);
    ASSERT_EQ(chown(Name(folder), geteuid(), group), 0);
    ASSERT_EQ(chmod(Name(folder), 0770), 0);
    QFile system("/etc/group");
    ASSERT_TRUE(system.open(QIODevice::ReadOnly));
    QByteArray lines = system.readAll();
    if (!lines.isEmpty() && !lines.endsWith('\n')) lines += '\n';
    const QByteArray number = QByteArray::number(group);
    const QByteArray nobody = getpwuid(65534)->pw_name;
    const struct {
        QByteArray entries;
        QString why;
    } cases[] = {
        {"folders-a:x:" + number + ":\n", ""},
        {"folders-a:x:" + number + ":\nfolders-b:x:" + number + ":" + nobody + "\n",
         "the group folders-a (folders-b), which holds other users, can write in it (its mode is 0770); use chmod "
         "g-w " +
             folder + ", or choose another folder with --data-dir"},
    };
    for (const auto& [entries, why] : cases) {
        SCOPED_TRACE(entries.toStdString());
        QTemporaryFile list(Folders::Data() + "/group-XXXXXX");
        ASSERT_TRUE(list.open());
        ASSERT_EQ(list.write(lines + entries), lines.size() + entries.size());
        ASSERT_TRUE(list.flush());
        ASSERT_EQ(mount(Name(list.fileName()), "/etc/group", nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
        StartRefusal refusal;
        EXPECT_EQ(Folders::UseData(folder, refusal), why.isEmpty()) << refusal.Line().toStdString();
        if (!why.isEmpty()) EXPECT_EQ(refusal.Line(), "can't use the data folder " + folder + ": " + why);
        EXPECT_EQ(umount2("/etc/group", 0), 0) << std::strerror(errno);
    }
    EXPECT_EQ(Mode(folder), 0770);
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
        cases += Case{"theirs", "it belongs to another user (" + QFile::decodeName(getpwuid(65534)->pw_name) + ")"};
    }
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name.toStdString());
        FileFlaw flaw;
        EXPECT_EQ(Folders::OpenPrivate(root + "/" + name, true, flaw), -1);
        EXPECT_EQ(flaw.InWords(), expected);
        EXPECT_EQ(flaw.path, root + "/" + name);
    }
    EXPECT_EQ(Mode(target), 0644);

    // The cache folder is written into by name, so what stands in its place is not used either.
    ASSERT_EQ(symlink(Name(root + "/folder"), Name(root + "/cache")), 0);
    AllowWarning("The cache folder " + root + "/cache can't be used: it is a symbolic link");
    EXPECT_EQ(Folders::Cache(), "");
    // Nor one that its owner has closed, which the superuser too leaves closed.
    ASSERT_EQ(unlink(Name(root + "/cache")), 0);
    ASSERT_EQ(mkdir(Name(root + "/cache"), 0500), 0);
    AllowWarning("The cache folder " + root + "/cache can't be used: it can't be written");
    EXPECT_EQ(Folders::Cache(), "");
    EXPECT_EQ(Mode(root + "/cache"), 0500);
    EXPECT_TRUE(QDir(root + "/cache").isEmpty());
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
