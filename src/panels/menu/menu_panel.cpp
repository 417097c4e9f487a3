/*
 * Builds a menu from a list of types and carries out the entry that is tapped. Init creates the
 * entries and a paused opening animation, Show starts it, and its completion sets m_isReady,
 * without which OnMenu ignores taps. Dismiss clears that flag again and plays the closing slide.
 * Actions are either handled here, handed to the platform's openers, or emitted as signals for the
 * menu's owner.
 */
#include "panels/menu/menu_panel.h"

#include "engine/controls/dropdown.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "panels/menu/menu_item.h"
#include "panels/news/news_flow.h"
#include "platform/messages.h"
#include "platform/openers/privacy.h"
#include "platform/openers/service.h"
#include "platform/openers/transfer.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "scenes/base/base_scene.h"

REGISTER_QML_TYPE(MenuPanel);

namespace {

constexpr int kMostInSingleRow = 4;
constexpr double kPitch = 232;
constexpr double kRowHeight = 115.5;
constexpr double kSlideSeconds = 0.2;
constexpr double kRollSeconds = 0.4;
constexpr int kGeneralEnquiry = 0;

/// Where entry `index` of `count` comes to rest. Each row is centred, and the upper one is the longer.
QPointF Slot(int index, int count) {
    // Four entries in a row lie at -348, -116, 116 and 348.
    const auto across = [](int place, int length) { return (place - (length - 1) / 2.0) * kPitch; };
    if (count <= kMostInSingleRow) return {across(index, count), 0};
    // Seven entries split into four above and three below, so index 4 is the first of the lower
    // row, at x -232.
    const int upper = (count + 1) / 2;
    if (index < upper) return {across(index, upper), kRowHeight};
    return {across(index - upper, count - upper), -kRowHeight};
}

void Toggle(bool& flag, const QString& setting, MenuItem* item) {
    flag = !flag;
    UMO::SetBool(setting, flag);
    // Comes after the flip, because the item reads its state from the same flag.
    item->UpdateAppearance();
}

void ToggleMusic(MenuItem* item) {
    SoundManager& sound = *UMO::g_Sound;
    Toggle(sound.EnableBGM, "EnableBGM", item);
    // Toggle has already flipped the flag, so it holds the new state here.
    sound.EnableBGM ? sound.PlayBGM() : sound.StopBGM();
}

}  // namespace

BaseScene* MenuPanel::Scene() { return BaseScene::Current(); }

void MenuPanel::Init(const QList<MenuType>& types) {
    Init();
    if (m_Back) connect(m_Back, &YButton::OnClick, this, &MenuPanel::Dismiss);
    connect(m_Block, &BlockTouchPanel::OnDown, this, &MenuPanel::Dismiss);
    MakeItems(types);
    // MakeItems must have run by now, since it creates the animation that gets its completion
    // handler here.
    m_ShowAction.OnComplete([this] { m_isReady = !IsDead(); }).Pause();
}

MenuItem* MenuPanel::AddItem(MenuType type) {
    auto* item = Instantiate(goMenuItem, goContainer)->GetComponent<MenuItem>();
    item->SetType(type);
    connect(item->Button(), &YButton::OnClick, this, [this, type, item] { OnMenu(type, item); });
    return item;
}

void MenuPanel::MakeItems(const QList<MenuType>& types) {
    goContainer->SetAnchoredX(-goContainer->width() / 2);
    m_ShowAction = Tween::Sequence(View()).Append(Tweens::MoveX(goContainer, 0, kSlideSeconds));

    const int count = static_cast<int>(types.size());
    for (int i = 0; i < count; ++i) {
        Node* entry = AddItem(types[i])->View();
        const QPointF slot = Slot(i, count);
        // An entry starts left of the container and already at its final height, so only x has to
        // move. With an entry of 200 in a container of 1000, x starts at -600.
        entry->SetAnchoredPosition({-(entry->width() + goContainer->width()) / 2, slot.y()});
        // The move and the full turn take equally long, so an entry stops rolling as it arrives.
        m_ShowAction.Join(Tweens::MoveX(entry, slot.x(), kRollSeconds)).Join(Tweens::Rotate(entry, 360, kRollSeconds));
    }
}

void MenuPanel::Show() {
    BaseAlert::Show();
    m_ShowAction.Restart();
}

void MenuPanel::Dismiss() {
    // When this returns false, nothing below runs, so the sound and the closing slide are not
    // repeated.
    if (!BeginDismiss()) return;
    UMO::g_Sound->PlayOK();
    m_isReady = false;
    // The opening animation moves the same container, and would work against the closing slide if
    // it were still running.
    m_ShowAction.Kill();
    DismissAction();
}

void MenuPanel::GoBack() {
    IBack* topmost = FindAll<IBack>().last();
    // Dismiss is called directly for the menu itself, as its own GoBack would call itself without
    // end.
    topmost == this ? Dismiss() : topmost->GoBack();
}

void MenuPanel::DismissAction() { AppendCleanup(Tweens::MoveX(goContainer, -goContainer->width(), kSlideSeconds)); }

void MenuPanel::OnMenu(MenuType type, MenuItem* item) {
    if (!m_isReady) return;
    UMO::g_Sound->PlayOK();
    Node* top = Scene()->TopTransform();
    switch (type) {
        case MenuType::Music: ToggleMusic(item); break;
        case MenuType::Sound: Toggle(UMO::g_Sound->EnableSE, "EnableSE", item); break;
        case MenuType::News: ShowNews(); break;
        case MenuType::Service: UMO::ShowService(top, kGeneralEnquiry); break;
        case MenuType::Language: ShowLanguages(item); break;
        case MenuType::Transfer: UMO::ShowTransfer(top); break;
        case MenuType::Privacy: UMO::ShowPrivacyAgree(top, true); break;
        case MenuType::Agreement: UMO::ShowPrivacyAgree(top, false); break;
        case MenuType::Logout: emit OnLogout(); break;
        case MenuType::Home: emit OnHome(); break;
        case MenuType::Exit: Exit(); break;
        case MenuType::Password: emit OnPassword(); break;
        case MenuType::Note: emit OnNote(); break;
        // Types without a case, such as the GameCustom ones, do nothing here; a subclass can
        // handle them by overriding OnMenu.
        default: break;
    }
}

Task<> MenuPanel::ShowNews() { return ShowNewsFlow(); }

void MenuPanel::ShowLanguages(const MenuItem* item) {
    // The dropdown is made once and shown again on later taps. The first time needs no Show,
    // because MenuLanguage opens it on creation.
    if (m_Language) return m_Language->Show();
    m_Language = qobject_cast<Dropdown*>(Instantiate(goMenuLanguage, item->View()));
}

Task<> MenuPanel::Exit() {
    // A connected receiver takes over the whole exit, including any question to the player.
    if (receivers(SIGNAL(OnExit())) > 0) {
        emit OnExit();
    } else if (co_await Global::ShowConfirm(Scene()->TopTransform(),
                                            Global::MakeLangKey("UMOCommon", "ConfirmExit2"))) {
        Engine::Quit();
    }
}
