#pragma once

#include <functional>

#include "engine/core/task.h"
#include "foundation/popup/base_alert.h"
#include "foundation/popup/i_back.h"
#include "foundation/widgets/block_touch_panel.h"

/// A sheet that explains the items. It comes down from above, and a tap anywhere sends it back.
class ItemRuleDialog : public BaseAlert, public IBack {
    Q_OBJECT

public:
    void InitItemRule();
    void Show() override;
    void Dismiss() override;
    void GoBack() override;

private:
    VIEW_FIELD(BlockTouchPanel*, m_BlockTouch);
    VIEW_FIELD(Node*, m_ImageRT);

    /// The sheet has arrived.
    bool m_isReady = false;
};

namespace App {

/// A `parent` of none means the scene's top root. Completes once the sheet has gone up out of sight, just after
/// `onDismiss` has run, or at once when it can't be opened. When the sheet goes with its scene, `onDismiss` does not
/// run and the task is cancelled.
Task<> ShowItemRule(Node* parent, std::function<void()> onDismiss = {});

}  // namespace App
