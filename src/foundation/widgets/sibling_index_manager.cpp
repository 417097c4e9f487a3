/*
 * Sorts managed nodes by index and moves each in turn to the end of its siblings, so the highest
 * ends up last.
 */
#include "foundation/widgets/sibling_index_manager.h"

REGISTER_QML_TYPE(SiblingIndexManager);

void SiblingIndexManager::Init(int index, bool updateImmediately) {
    Index = index;
    if (updateImmediately) UpdateForParent(View()->Parent(), false);
}

void SiblingIndexManager::UpdateForParent(Node* parent, bool recursive) {
    auto managers = parent->GetAllInChildren<SiblingIndexManager>();
    managers.removeIf([&](const SiblingIndexManager* manager) {
        return recursive ? !manager->View()->isVisible() : manager->View()->Parent() != parent;
    });
    // The sort is not stable, so nodes with equal indices may come out in either order.
    std::ranges::sort(managers, {}, &SiblingIndexManager::Index);
    for (const SiblingIndexManager* manager : managers) manager->View()->SetAsLastSibling();
}
