#pragma once

#include <QQmlComponent>

#include "engine/tween/tween.h"
#include "foundation/popup/base_alert.h"
#include "foundation/popup/i_back.h"
#include "foundation/widgets/block_touch_panel.h"
#include "foundation/widgets/y_button.h"
#include "panels/menu/menu_type.h"

class BaseScene;
class Dropdown;
class MenuItem;

/// The settings menu: the caller's choice of entries, which roll in from the left. It stays open after every action,
/// and what it opens lies above it.
class MenuPanel : public BaseAlert, public IBack {
    Q_OBJECT

public:
    using BaseAlert::Init;
    void Init(const QList<MenuType>& types);
    void Show() override;
    void Dismiss() override;
    /// The news reader is no popup, so the back key comes here while it covers the menu, and is passed on to it.
    void GoBack() override;

signals:
    void OnLogout();
    void OnHome();
    /// With no subscriber the menu asks, and quits the program.
    void OnExit();
    void OnPassword();
    void OnNote();

protected:
    /// Makes the entries, and `m_ShowAction`.
    virtual void MakeItems(const QList<MenuType>& types);
    /// Plays the closing animation and cleans up after it.
    virtual void DismissAction();
    virtual void OnMenu(MenuType type, MenuItem* item);

    /// Makes an entry in the container and binds it to OnMenu.
    MenuItem* AddItem(MenuType type);
    static BaseScene* Scene();

    VIEW_FIELD(Node*, goContainer);
    VIEW_FIELD(QQmlComponent*, goMenuItem);
    /// Taps count only between the end of the opening animation and the start of the closing one.
    bool m_isReady = false;
    /// The opening animation. It waits for Show.
    Tween m_ShowAction;

private:
    static Task<> ShowNews();
    void ShowLanguages(const MenuItem* item);
    Task<> Exit();

    VIEW_FIELD(BlockTouchPanel*, m_Block);
    OPTIONAL_FIELD(YButton*, m_Back, nullptr);
    /// Only a menu that lists the language needs it.
    OPTIONAL_FIELD(QQmlComponent*, goMenuLanguage, nullptr);
    Dropdown* m_Language = nullptr;
};
