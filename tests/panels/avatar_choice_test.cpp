/*
 * Checks how an avatar is chosen, either from the list of roles or by cropping and uploading a
 * picture. Take() taps a role's cell, and Pick() first makes the gallery yield a file from the
 * temporary folder, then taps the upload cell. The web replies decide what is kept online. For
 * uploads the scripted icon service returns the very picture last posted, so the pixels on screen
 * reveal which square was cut out.
 */
#include <gmock/gmock.h>

#include <QPainter>
#include <QTemporaryDir>

#include "engine/device/gallery.h"
#include "panels/avatar/image_cropper.h"
#include "panels/member/member_panel.h"
#include "platform/player/avatars.h"
#include "platform/settings.h"
#include "platform/state/user.h"
#include "support/dialog_rig.h"

using testing::ElementsAre;

namespace {

// The path is taken by value, so the coroutine holds its own copy.
Task<QString> Picked(QString path) { co_return path; }

class AvatarChoiceTest : public DialogRig {
public:
    // The picker belongs to Gallery rather than to the fixture, so it has to be cleared here.
    ~AvatarChoiceTest() override { Gallery::SetPicker({}); }

    // The cell is found by the role's position in the list, not by its number: role 14 sits at
    // index 10 in the offline test. The panel must be open and the role listed.
    void Take(int role) {
        Step(1.1);
        RoleTable* table = Find<RoleTable>();
        Tap(table->Table()->CellAt(static_cast<int>(table->DataSource.indexOf(role))));
        Step(0.3);
    }

    void Pick(const QString& name) {
        Gallery::SetPicker([path = folder.filePath(name)] { return Picked(path); });
        Take(UMORole::IdUpload);
    }

    /// Red, with a blue upper right corner half as wide as the picture is high.
    void SavePhoto(const QString& name) const {
        QImage photo(1200, 800, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QPainter(&photo).fillRect(800, 0, 400, 400, Qt::blue);
        photo.save(folder.filePath(name));
    }

    static CropArea* Area() { return qobject_cast<CropArea*>(FindNamed("CropArea")); }
    // Turns a point measured from the upper left corner, y downwards, into one measured from the
    // centre, y upwards. In an area of 400 by 300, (0, 0) becomes (-200, 150).
    static QPointF OnScreen(QPointF inArea) {
        return Area()->LocalToScreen({inArea.x() - Area()->width() / 2, Area()->height() / 2 - inArea.y()});
    }

    QTemporaryDir folder;
};

TEST_F(AvatarChoiceTest, OfflineARoleIsTakenAtOnce) {
    GoToSelect(false);
    // Set before the panel opens, so that role 14 is listed after the ten standard ones.
    UMO::g_lstExtraRole = {14};
    Choose("Avatar");
    EXPECT_THAT(Find<RoleTable>()->DataSource, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14));
    Take(14);
    EXPECT_EQ(UMO::GetInt("SingleRole"), 14);
    EXPECT_TRUE(Shows("UMORoleName:RoleName14"));
    EXPECT_TRUE(
        Field<Picture*>(Find<RoleTable>()->Table()->CellAt(10)->GetComponent<RoleCell>(), "m_Selected")->IsActive());
}

TEST_F(AvatarChoiceTest, OnlineTheServiceHasTheLastWord) {
    // Three outcomes in order: a refusal keeps the old role, a reply naming no role accepts the
    // one chosen, and a reply naming 7 overrides the 6 that was posted.
    Web().Once("UpdateAccount.php", WebReply::Refusal(5, "Not yours"));
    Web().Once("UpdateAccount.php", WebReply::Ok());
    Web().Once("UpdateAccount.php", WebReply::Ok(R"({"role": 7})"));
    OpenMember(true, "Avatar");
    const int before = UMO::g_iRole;
    Take(5);
    CloseMessage("Not yours");
    EXPECT_EQ(UMO::g_iRole, before);
    Take(5);
    EXPECT_EQ(UMO::g_iRole, 5);
    Take(6);
    EXPECT_EQ(Web().Last("UpdateAccount.php")["role"], "6");
    EXPECT_EQ(UMO::g_iRole, 7);
    SavePicture("MemberRoles");
}

TEST_F(AvatarChoiceTest, TheChosenSquareIsUploadedAndShownAfresh) {
    const auto uploaded = [this] { return QImage::fromData(Web().Last("UploadIcon.php").files["picture"], "JPEG"); };
    Web().On("Common/Icon.php", [&](const WebRequest&) { return WebReply::Png(uploaded()); });
    const auto shown = [] {
        return Field<Picture*>(Field<UserIcon*>(Find<MemberPanel>(), "m_Icon"), "m_Icon")->GetSprite().Image();
    };
    SavePhoto("photo.png");
    OpenMember(true, "Avatar");

    Pick("photo.png");
    Tap(FindNamed("OK"));
    Step(0.5);
    EXPECT_EQ(uploaded().size(), QSize(200, 200));
    EXPECT_EQ(UMO::g_iRole, UMORole::IdUpload);
    // This pixel is near the lower left corner, which is red in the uncut selection. The
    // comparison leaves room for JPEG loss.
    EXPECT_GT(shown().pixelColor(10, 190).red(), 240);

    Pick("photo.png");
    const QRectF whole = Area()->Selection();
    // Dragging the lower left corner to the centre halves the square and leaves it in the upper
    // right quarter of the old one.
    Drag(OnScreen(whole.bottomLeft()), OnScreen(whole.center()));
    EXPECT_NEAR(Area()->Selection().width(), whole.width() / 2, 2);
    SavePicture("CropDialog");
    // Aims beyond the upper right corner of the area. The selection must stop at the picture's
    // edge, where it covers nothing but blue.
    Drag(OnScreen(Area()->Selection().center()), OnScreen({Area()->width() + 100, 0}));
    Tap(FindNamed("OK"));
    Step(0.5);
    // The same pixel was red after the first upload, so blue also proves that the earlier icon is
    // no longer shown.
    EXPECT_GT(shown().pixelColor(10, 190).blue(), 240);
    EXPECT_GT(shown().pixelColor(199, 0).blue(), 240);
    SavePicture("MemberUploadedRole");
}

TEST_F(AvatarChoiceTest, ABadFileOrBackingOutLeavesTheListUsable) {
    // An empty file, text under a picture's name, a header claiming 60000 by 60000 pixels without
    // data, and a valid picture of one pixel.
    const std::pair<QString, QByteArray> files[] = {
        {"empty.png", ""}, {"text.jpg", "No picture"}, {"vast.pbm", "P4 60000 60000\n"}, {"dot.pbm", "P1 1 1\n1\n"}};
    for (const auto& [name, contents] : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(contents);
    }
    OpenMember(true, "Avatar");
    // Each pick also depends on the list having survived the failure before it. "." is the folder
    // itself.
    for (const char* name : {"missing.png", ".", "empty.png", "text.jpg", "vast.pbm"}) {
        Pick(name);
        EXPECT_FALSE(ImageCropper::IsOpen()) << name;
    }

    Pick("dot.pbm");
    Tap(FindNamed("Cancel"));
    // The cropper must open again after Cancel and after Back. Nothing is uploaded until OK is
    // tapped in the third one.
    Pick("dot.pbm");
    Back();
    Pick("dot.pbm");
    EXPECT_EQ(Web().Count("UploadIcon.php"), 0);
    Tap(FindNamed("OK"));
    Step(0.3);
    EXPECT_EQ(Web().Count("UploadIcon.php"), 1);
}

}  // namespace
