/*
 * Sets the scene's background, keeps a node flashing and turns text into sprite tags. The
 * background comes from shared state that must be filled before SetBG runs, while the flashing is
 * a coroutine that RunWelcomeBtnAction starts and ties to the parent node.
 */
#include "platform/decor.h"

#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/view/picture.h"
#include "platform/managers/bg_manager.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/managers.h"
#include "platform/state/screen_roots.h"

namespace {

constexpr int kShortestPause = 3;
constexpr int kLongestPause = 5;
constexpr double kFlashSeconds = 0.2;

Task<> KeepFlashing(QPointer<Node> node) {
    while (node) {
        co_await Delay(Random::Range(kShortestPause, kLongestPause + 1));
        // The node can be destroyed during either wait, so the pointer is tested again after each
        // one.
        if (node) node->SetActive(true);
        co_await Delay(kFlashSeconds);
        if (node) node->SetActive(false);
    }
}

}  // namespace

void UMO::SetBG() {
    const Node* root = Global::FindBottomRoot();
    auto* image = root ? qobject_cast<Picture*>(root->Find("Content/BG")) : nullptr;
    if (!image) return;
    if (!g_txWallpaper.IsNull()) {
        image->SetSprite(g_txWallpaper);
    } else if (g_BG) {
        // With neither a wallpaper nor a manager, the picture keeps the sprite it has.
        image->SetSprite(g_BG->GetBG(-1));
    }
}

void UMO::RunWelcomeBtnAction(Node* parent, Node* go) { KeepFlashing(go).OwnedBy(parent); }

QString UMO::StrToSprite(const QString& input) {
    QString tags = "";
    for (const QChar character : input) tags += QString("<sprite name=\"%1\">").arg(character);
    return tags;
}
