#include <QProcess>

#include "engine/core/folders.h"
#include "support/rig.h"

namespace {

using CommandLineTest = Rig;

TEST_F(CommandLineTest, ABadConfigurationFileGivesOneLineAndAFailure) {
    const QString path = Folders::Data() + "/deployment.json";
    for (const char* contents : {static_cast<const char*>(nullptr), "", "[1]", "{\"url_base\": "}) {
        if (QFile file(path); contents && file.open(QFile::WriteOnly)) file.write(contents);
        QProcess game;
        game.start(QCoreApplication::applicationDirPath() + "/darkchess",
                   {"--config", path, "--data-dir", Folders::Data()});
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
        const QString said = game.readAllStandardError();
        EXPECT_TRUE(said.count('\n') == 1 && said.contains(path)) << said.toStdString();
    }
}

}  // namespace
