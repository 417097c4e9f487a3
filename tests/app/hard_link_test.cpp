// The shipped program on a data folder where a file has a second name.

#include <sys/stat.h>

#include <QFile>
#include <QProcess>

#include "engine/core/folders.h"
#include "support/command.h"
#include "support/rig.h"

namespace {

class HardLink : public Rig {
protected:
    /// The program on `folder`, on `platform`, or with no display at all where there is none.
    static std::unique_ptr<QProcess> Start(const QString& folder, const char* platform = nullptr) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
        if (platform) environment.insert("QT_QPA_PLATFORM", platform);
        program->setProcessEnvironment(environment);
        program->start(DARKCHESS_PROGRAM, {"--data-dir", folder});
        EXPECT_TRUE(program->waitForStarted());
        return program;
    }

    /// The names, modes, link counts, sizes and times in a folder, and what its plain files hold.
    static QByteArray Snapshot(const QString& folder) {
        return RunCommand(
            "sh",
            {"-c", "cd \"$0\" && ls -lA --time-style=full-iso && find . -type f -exec sha1sum {} + | sort", folder});
    }

    static int Mode(const QString& path) {
        struct stat facts{};
        return stat(qPrintable(path), &facts) == 0 ? int(facts.st_mode & 07777) : -1;
    }
};

/// A file of the user's elsewhere, which another user who can write in the data folder may have linked there, is
/// neither changed nor used: the start names it and says to move it aside, and once it has been, the start serves.
TEST_F(HardLink, AFileOfTheFolderWithAnotherNameIsRefusedLeftAsItIsAndServesOnceMovedAside) {
    const QString root = Folders::Data();
    const QString moveAside = "; move it aside, or choose another folder with --data-dir";
    const QString kept = "it has another name too, as a hard link";
    const struct {
        const char* file;
        QString line;  // With %1 for the data folder.
    } cases[] = {
        {"Instance.lock", "can't use %1/Instance.lock as the data folder's lock: " + kept + moveAside},
        {"Preferences.ini", "can't use %1/Preferences.ini for the settings: " + kept + moveAside},
        {"Preferences.ini.lock", "can't use %1/Preferences.ini.lock for the settings: " + kept + moveAside},
        {"Profile.db", "can't open the store %1/Profile.db: " + kept + "; move it aside, then start the game again"},
        {"Profile.db-wal",
         "can't open the store %1/Profile.db-wal: " + kept + "; move it aside, then start the game again"},
        {"Profile.db-shm",
         "can't open the store %1/Profile.db-shm: " + kept + "; move it aside, then start the game again"},
    };
    for (const auto& [file, line] : cases) {
        SCOPED_TRACE(file);
        const QString folder = root + "/" + file + ".data";
        const QString notes = root + "/" + file + ".notes.txt";
        ASSERT_TRUE(Folders::UseData(folder));
        RunCommand("tee", {notes}, "the user's own notes\n");
        ASSERT_EQ(chmod(qPrintable(notes), 0644), 0);
        // As the program makes its own files, so that there is nothing for it to make before it looks at the link.
        RunCommand("sh", {"-c", "umask 077 && cd \"$0\" && touch Instance.lock Preferences.ini && ln -f \"$1\" \"$2\"",
                          folder, notes, file});
        const QByteArray before = Snapshot(folder);

        const auto refused = Start(folder);
        ASSERT_TRUE(refused->waitForFinished(60'000)) << "it did not end";
        EXPECT_EQ(refused->exitCode(), EXIT_FAILURE);
        EXPECT_EQ(refused->readAllStandardError(), "darkchess: " + line.arg(folder).toUtf8() + '\n');
        EXPECT_EQ(Snapshot(folder).toStdString(), before.toStdString());
        EXPECT_EQ(RunCommand("cat", {notes}), "the user's own notes\n");
        EXPECT_EQ(Mode(notes), 0644);

        ASSERT_TRUE(QFile::rename(folder + "/" + file, notes + ".aside"));
        const auto serving = Start(folder, "offscreen");
        EXPECT_TRUE(UntilReal([&] { return QFile::exists(folder + "/links.socket"); }, 60))
            << serving->readAllStandardError().toStdString();
        serving->terminate();
        ASSERT_TRUE(serving->waitForFinished(30'000));
        EXPECT_EQ(serving->exitCode(), 0);
        EXPECT_EQ(RunCommand("cat", {notes}), "the user's own notes\n");
        EXPECT_EQ(Mode(notes), 0644);
    }
}

}  // namespace
