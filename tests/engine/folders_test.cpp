#include "engine/core/folders.h"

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

        ASSERT_TRUE(Folders::UseData(shared + "/made/../made/data/"));
        EXPECT_EQ(Folders::Data(), shared + "/made/data");
        EXPECT_EQ(Mode(shared), 01777);
        EXPECT_EQ(Mode(shared + "/made"), 0700);
        EXPECT_EQ(Mode(shared + "/made/data"), 0700);

        ASSERT_TRUE(Folders::UseData(shared));
        EXPECT_EQ(Mode(shared), 01777);
        EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"made"});
        EXPECT_EQ(Mode(Folders::Cache()), 0700);

        const QString file = shared + "/file";
        EXPECT_FALSE(Folders::MakePrivate(file, false));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(Folders::MakePrivate(file));
        EXPECT_EQ(Mode(file), 0600);
        ASSERT_EQ(chmod(Name(file), 0666), 0);
        EXPECT_TRUE(Folders::MakePrivate(file, false));
        EXPECT_EQ(Mode(file), 0600);
        EXPECT_FALSE(Folders::MakePrivate(Folders::Cache()));
        EXPECT_EQ(Mode(Folders::Cache()), 0700);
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
}

}  // namespace
