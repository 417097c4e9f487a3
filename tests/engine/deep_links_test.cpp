#include "engine/device/deep_links.h"

#include <QFile>

#include "engine/core/folders.h"
#include "engine/view/screen.h"
#include "support/rig.h"

namespace {

using Links = Rig;

TEST_F(Links, ReachOnlyTheProgramOfTheirDataFolder) {
    const QString other = Folders::Data();
    const QString folder = other + '/' + QString(200, 'x');
    ASSERT_TRUE(Folders::UseData(folder));
    QFile leftByACrash(folder + "/links.socket");
    ASSERT_TRUE(leftByACrash.open(QFile::WriteOnly));
    EXPECT_FALSE(DeepLinks::Forward("nobody listens"));

    QStringList links;
    QObject::connect(&DeepLinks::Instance(), &DeepLinks::Activated, [&](const QString& link) { links += link; });
    ASSERT_TRUE(DeepLinks::Instance().Listen());
    ASSERT_TRUE(DeepLinks::Instance().Listen());
    EXPECT_EQ(QFile::permissions(leftByACrash.fileName()) & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_TRUE(DeepLinks::Forward(QString(100'000, 'x')));
    EXPECT_TRUE(DeepLinks::Forward("darkchess://棋?a"));
    ASSERT_TRUE(Folders::UseData(other));
    EXPECT_FALSE(DeepLinks::Forward("another folder"));

    EXPECT_TRUE(UntilReal([&] { return !links.isEmpty(); }));
    Frames(5);
    EXPECT_THAT(links, testing::ElementsAre("darkchess://棋?a"));
}

TEST_F(Links, AnotherStartOnTheFolderBringsTheWindowForwardWithItsLink) {
    QStringList links;
    QObject::connect(&DeepLinks::Instance(), &DeepLinks::Activated, [&](const QString& link) { links += link; });
    EXPECT_EQ(DeepLinks::ClaimDataFolder(""), DeepLinks::Claim::Ours);
    EXPECT_EQ(QFile::permissions(Folders::Data() + "/Instance.lock") & 0x0777, QFile::ReadUser | QFile::WriteUser);
    ASSERT_TRUE(DeepLinks::Instance().Listen());

    for (const QString& link : {QString(), QString("darkchess://a?b")}) {
        Screen::Instance().showMinimized();
        EXPECT_EQ(DeepLinks::ClaimDataFolder(link), DeepLinks::Claim::HandedOver);
        EXPECT_TRUE(UntilReal([] { return Screen::Instance().windowStates() == Qt::WindowNoState; }));
    }
    EXPECT_THAT(links, testing::ElementsAre("darkchess://a?b"));
}

}  // namespace
