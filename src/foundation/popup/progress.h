#pragma once

#include "engine/view/figure.h"
#include "foundation/popup/base_alert.h"

/// The busy overlay. The back key can't close it: whoever shows it dismisses it.
class Progress : public BaseAlert {
    Q_OBJECT

public:
    /// Leaves the screen undimmed; clear IsNoMask before Show to dim it.
    void Init() override;
    void SetPosition(QPointF position) { m_Animation->SetAnchoredPosition(position); }

private:
    VIEW_FIELD(Figure*, m_Animation);
};
