#pragma once

#include "engine/view/component.h"

/// An invisible sheet over the whole screen that swallows the pointer and reports it. Behind a popup's panel it tells
/// of taps outside the panel.
class BlockTouchPanel : public Component {
    Q_OBJECT

signals:
    void OnClick();
    void OnDown();
    void OnUp();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void CoverScreen();

    QSize m_CoveredSize;
};
