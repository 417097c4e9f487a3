#pragma once

#include <QList>

#include "engine/core/task.h"
#include "engine/view/label.h"
#include "foundation/popup/base_alert.h"
#include "foundation/popup/i_back.h"
#include "foundation/widgets/block_touch_panel.h"
#include "foundation/widgets/y_button.h"
#include "rules/game_table.h"

/// Asks for the mode of a game on the device. It also holds the preferred rule options, and the player's items.
class ModeDialog : public BaseAlert, public IBack {
    Q_OBJECT

public:
    /// Two people on one device play without items.
    void InitMode(bool isBattle);
    void Show() override;
    void Dismiss() override;
    void GoBack() override;

signals:
    void OnMode(GameMode mode);

private:
    void InitOption(YButton* option, const QString& key, const QString& defaultKey);
    void InitItem(int index);
    void ShowStock(int index);
    void ModeBtnAction(GameMode mode);
    static void OptionChanged(const YButton* btn, const QString& key);
    static void ItemRuleBtnAction();
    Task<> RewardBtnAction(QString item);

    /// Its view holds the body, and is what scales in and out.
    VIEW_FIELD(BlockTouchPanel*, m_BlockTouch);
    VIEW_FIELD(YButton*, m_Close);
    VIEW_FIELD(YButton*, m_SuperChariot);
    VIEW_FIELD(YButton*, m_ShowPrisoner);
    VIEW_FIELD(YButton*, m_Mode1);
    VIEW_FIELD(YButton*, m_Mode2);
    VIEW_FIELD(YButton*, m_Mode3);
    VIEW_FIELD(Node*, m_ItemPanel);
    VIEW_FIELD(YButton*, m_ItemRule);
    /// These four are in the order of DefineApp::ItemKey.
    VIEW_FIELD(QList<YButton*>, m_Reward);
    VIEW_FIELD(QList<Label*>, m_RemainCount);
    VIEW_FIELD(QList<Node*>, m_ExpireBG);
    VIEW_FIELD(QList<Label*>, m_ExpireTime);
};
