/*
 * Checks that the first icon manager stays the instance after its scene is gone, that a second one
 * removes itself, and that an index outside the icons gives icon 0.
 */
#include "platform/managers/icon_manager.h"

#include "support/rig.h"

using IconManagerTest = Rig;

TEST_F(IconManagerTest, TheFirstManagerOutlivesItsSceneAndASecondRemovesItself) {
    AllowWarning("There is no IconManager found. Please create one!!");
    EXPECT_EQ(IconManager::Instance(), nullptr);

    Node* scene = OpenBlankScene();
    const auto* first = Spawn<IconManager>("UMORoleIcon", scene);
    // A QPointer turns null once its object is deleted, so it can show that the second manager is
    // gone.
    const QPointer second = Spawn<IconManager>("UMORoleIcon", nullptr);
    Destroy(scene);
    Frames(1);
    EXPECT_FALSE(second);
    ASSERT_EQ(IconManager::Instance(), first);
    EXPECT_EQ(first->GetIcon(17).Key(), "role/icon_17");
    EXPECT_EQ(first->GetIcon(18).Key(), "role/icon_0");
    EXPECT_EQ(first->GetIcon(-1).Key(), "role/icon_0");
}
