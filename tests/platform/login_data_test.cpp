/*
 * Checks how a login reply fills the player's global state, how accounts are remembered and
 * erased, and which avatar picture an image ends up with. Results are mostly read from the UMO
 * globals and settings, so a later call in a test builds on what an earlier one left there. The
 * avatar tests answer each icon request with a red picture, which makes a fetched picture easy to
 * tell from a built-in one.
 */
#include "platform/player/login_data.h"

#include "engine/view/picture.h"
#include "foundation/store/profile.h"
#include "platform/player/avatars.h"
#include "platform/player/login_log.h"
#include "platform/roles/umo_role.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/hooks.h"
#include "platform/state/screen_roots.h"
#include "platform/state/user.h"
#include "support/platform_rig.h"

namespace {

using LoginData = PlatformRig;

class Avatars : public PlatformRig {
protected:
    // Set up in the constructor, so that the reply is in place before a test asks for its first
    // icon.
    Avatars() {
        QImage face(8, 8, QImage::Format_RGB32);
        face.fill(Qt::red);
        web.On("Common/Icon.php", WebReply::Png(face));
    }

    Picture* image = qobject_cast<Picture*>(Make("Picture {}"));
};

TEST_F(LoginData, TakesWhatTheReplyHoldsAndLeavesTheRest) {
    int roleSeenByGame = 0;
    // Notes the role at the moment of the call, which shows that the reply has already been taken
    // over when the game's hook runs.
    UMO::s_FetchLoginDataDelegate = [&](const Json&) { roleSeenByGame = UMO::g_iRole; };
    UMO::FetchLoginData(Json::parse(R"({
        "loginkey": "key", "account": "ann", "userid": "42", "fbbztok": "token", "role": 15, "coin": 9, "point": 500,
        "level": 4, "extrarole": "11,15,x,,3,1,18,-2,65281,",
        "notice": [{"type": 2, "content": "first"}, {"title": "no content"}, 7, {"content": "second"}]})"));
    EXPECT_EQ(std::tie(UMO::g_strLoginKey, UMO::g_strAccount, UMO::g_iUserID), std::tuple("key", "ann", 42));
    // The entries x, the blanks, 1, 18 and -2 are dropped, and the rest keep their order.
    EXPECT_EQ(UMO::g_lstExtraRole, QList({11, 15, 3, 65281}));
    EXPECT_EQ(roleSeenByGame, 15);
    EXPECT_EQ(UMO::GetInt("Coin"), 9);
    EXPECT_EQ(UMO::GetString("AutoLoginBZToken"), "token");
    // Of the four entries, the one without content and the bare 7 are dropped, so "second" moves
    // up to index 1.
    ASSERT_EQ(UMO::g_lstNotice.size(), 2);
    EXPECT_EQ(UMO::g_lstNotice[0].iType, 2);
    EXPECT_EQ(UMO::g_lstNotice[1].strText, "second");

    UMO::FetchLoginData(Json::parse(R"({"role": 15})"));
    // Role 15 was among the extra roles of the first reply. This one lists none, so the role falls
    // back to 1, whereas the missing id, points and level keep their values.
    EXPECT_EQ(UMO::g_iRole, 1);
    EXPECT_EQ(std::tie(UMO::g_iUserID, UMO::g_iPoint, UMO::g_iLevel), std::tuple(42, 500, 4));
}

TEST_F(LoginData, AccountsAreRememberedUntilErased) {
    UMO::WriteLoginLog({"ann", "bob", "cat"}, {"1", "", "3"});
    // An account without a matching password entry is not written, and the accounts stored before
    // it stay as they were. In the call above, bob is left out for his empty password, so erasing
    // him finds nothing.
    UMO::WriteLoginLog({"odd"}, {});
    EXPECT_FALSE(UMO::EraseLoginLog("bob"));
    EXPECT_TRUE(UMO::EraseLoginLog("ann"));

    // Filled beforehand to show that reading replaces the contents of the list instead of adding
    // to them.
    QStringList accounts{"stale"};
    QStringList passwords;
    UMO::ReadLoginLog(accounts, passwords);
    EXPECT_EQ(accounts + passwords, QStringList({"cat", "3"}));
    // Erasing ann closes the gap, so cat has moved up to the first slot.
    EXPECT_EQ(UMO::GetString("AccLog1"), "cat");
    EXPECT_EQ(UMO::GetInt("LastAccIndex", -1), 0);

    EXPECT_TRUE(UMO::EraseLoginLog("cat"));
    EXPECT_FALSE(YProfile::HasKey("LastAccIndex"));
}

TEST_F(Avatars, OnlyFreeOrOwnedRolesMayBeShown) {
    // Both are listed as owned, yet 17 passes below and 18 does not: being listed does not help an
    // id outside the valid range.
    UMO::g_lstExtraRole = {17, 18};
    for (const int role : {0, 10, 17, 65281, 70000}) EXPECT_EQ(UMO::EnsureRoleID(role), role);
    for (const int role : {-1, 11, 18, 65280}) EXPECT_EQ(UMO::EnsureRoleID(role), 1);
}

TEST_F(Avatars, AnUploadedPictureIsFetchedOnceAndReachesTheFigure) {
    // User id 0 gets the placeholder and causes no request, as the count of one at the end
    // confirms.
    UMO::SetRoleIcon(image, UMORole::IdUpload, 0);
    EXPECT_EQ(image->GetSprite().Key(), "role/icon_upload");

    const UMORole* figure = UMO::MakeRole(Global::FindBottomRoot(), UMORole::IdUpload, 42);
    Frames(2);
    EXPECT_EQ(figure->GetUploadIconImage()->GetSprite().Image().pixelColor(0, 0), Qt::red);
    EXPECT_EQ(web.Last().query.queryItemValue("ud"), "42");
    // The same user's picture is asked for a second time and must come without another request.
    EXPECT_FALSE(Await(UMO::GetRoleIcon(UMORole::IdUpload, 42)).IsNull());
    EXPECT_EQ(web.Count(), 1);
}

TEST_F(Avatars, ALatePictureSparesAnImageThatWasReusedOrDestroyed) {
    auto* doomed = qobject_cast<Picture*>(Make("Picture {}"));
    UMO::SetRoleIcon(doomed, UMORole::IdUpload, 41);
    Destroy(doomed);
    UMO::SetRoleIcon(image, UMORole::IdUpload, 42);
    // The image is given role 3 while the picture of user 42 is still on its way. When that
    // arrives, it must not replace the newer choice.
    UMO::SetRoleIcon(image, 3, 7);
    Frames(3);
    EXPECT_EQ(image->GetSprite().Key(), "role/icon_3");
}

}  // namespace
