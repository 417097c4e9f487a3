/*
 * Checks how the menu lays out its entries, when they react and what they open, change or store.
 * Some tests call UMO::ShowMenu with a chosen list of entries, others reach the menu through the
 * welcome or login screen. Time moves on through Step, so each wait decides whether the menu is
 * still moving when the next tap lands. Choices are read back from the stored settings as well as
 * from the screen.
 */
#include "panels/menu/menu_panel.h"

#include <gmock/gmock.h>

#include "panels/documents/doc_dialog.h"
#include "panels/menu/menu_item.h"
#include "panels/news/news_panel.h"
#include "panels/service/service_dialog.h"
#include "panels/transfer/transfer_dialog.h"
#include "platform/openers/menu.h"
#include "platform/settings.h"
#include "platform/state/language.h"
#include "platform/state/managers.h"
#include "support/sound_log.h"
#include "support/welcome_rig.h"

using testing::ElementsAre;

namespace {

class MenuPanelTest : public WelcomeRig {
public:
    MenuPanel* Open(const QList<MenuType>& types) {
        MenuPanel* menu = UMO::ShowMenu(nullptr, types);
        Step(0.5);
        return menu;
    }

    template <class T>
    static bool IsOpen() {
        return Find<T>() != nullptr;
    }

    // Positions come in the order in which the menu's children are found, so the expected lists
    // depend on entry order as well as on layout.
    static QList<QPointF> Slots(const MenuPanel* menu) {
        QList<QPointF> places;
        for (const MenuItem* item : menu->View()->GetAllInChildren<MenuItem>()) {
            places += item->View()->AnchoredPosition();
        }
        return places;
    }
};

TEST_F(MenuPanelTest, EntriesStandInOneOrTwoCentredRows) {
    using enum MenuType;
    Boot();
    // Columns are 232 apart around zero, so four entries start at -1.5 * 232 = -348. Five entries
    // split into three above two, and the shorter row is centred on its own.
    EXPECT_EQ(Slots(Open({Music, Sound, News, Home})), (QList<QPointF>{{-348, 0}, {-116, 0}, {116, 0}, {348, 0}}));
    EXPECT_EQ(Slots(Open({Logout, Home, Password, Note, FullScreen})),
              (QList<QPointF>{{-232, 115.5}, {0, 115.5}, {232, 115.5}, {-116, -115.5}, {116, -115.5}}));
}

TEST_F(MenuPanelTest, EntriesRaiseTheirEventsOnlyWhileTheMenuStandsStill) {
    using enum MenuType;
    Boot();
    QStringList raised;
    MenuPanel* menu = UMO::ShowMenu(nullptr, {Logout, Home, Password, Note, Exit});
    const std::pair<QString, void (MenuPanel::*)()> events[] = {{"Log out", &MenuPanel::OnLogout},
                                                                {"Home", &MenuPanel::OnHome},
                                                                {"Password", &MenuPanel::OnPassword},
                                                                {"Note", &MenuPanel::OnNote},
                                                                {"Exit", &MenuPanel::OnExit}};
    for (const auto& [title, signal] : events) QObject::connect(menu, signal, [&raised, title] { raised += title; });

    const SoundLog sounds;
    // After 0.32 seconds the entries are still moving in, so the tap must neither raise an event
    // nor make a sound.
    Step(0.32);
    Tap("Home");
    EXPECT_THAT(sounds.clips, testing::IsEmpty());
    Step(1.1);
    for (const auto& event : events) Tap(event.first);
    EXPECT_THAT(raised, ElementsAre("Log out", "Home", "Password", "Note", "Exit"));
    EXPECT_FALSE(Shows("UMOCommon:ConfirmExit2"));

    // A tap in the corner, away from the entries, closes the menu.
    TapAt({20, 20});
    Step(0.3);
    EXPECT_EQ(Find<MenuPanel>(), nullptr);
}

TEST_F(MenuPanelTest, TheSwitchesActAtOnceAndAreStored) {
    GoToWelcome();
    Click("Menu");
    SavePicture("MenuPanel");
    Tap("Music on");
    Tap("Sound on");
    // The default passed here is true, so false can only come from a stored value.
    EXPECT_FALSE(UMO::GetBool("EnableBGM", true));
    EXPECT_FALSE(UMO::GetBool("EnableSE", true));
    Step(0.2);

    // The log starts after the first two taps, so it holds just what follows once sound is off.
    // Switching the music back on must not bring the click back.
    const SoundLog sounds;
    Tap("Music off");
    EXPECT_TRUE(UMO::g_Sound->IsBGMPlaying());
    EXPECT_TRUE(UMO::GetBool("EnableBGM"));
    EXPECT_THAT(sounds.clips, testing::Not(testing::Contains(QString("click"))));
    EXPECT_TRUE(Shows("Sound off"));
}

TEST_F(MenuPanelTest, WhatAnEntryOpensLiesAboveTheMenuAndIsWhatTheBackKeyCloses) {
    Web().On("News.php", WebReply::Ok(R"({"news": [{"title": "Spring cup", "content": "Soon"}]})"));
    GoToWelcome();
    Click("Menu");
    const std::pair<QString, bool (*)()> entries[] = {{"News", IsOpen<NewsPanel>},
                                                      {"Support", IsOpen<ServiceDialog>},
                                                      {"Privacy", IsOpen<DocDialog>},
                                                      {"Terms of use", IsOpen<DocDialog>}};
    for (const auto& [title, isOpen] : entries) {
        Tap(title);
        Step(0.5);
        EXPECT_TRUE(isOpen()) << title.toStdString();
        // The dialog has to go before the next entry is tapped: Privacy and Terms share a type, so
        // one left open would satisfy the following check. The menu must survive each Back.
        Back();
        Step(0.5);
        EXPECT_FALSE(isOpen()) << title.toStdString();
        ASSERT_TRUE(IsOpen<MenuPanel>());
    }
    // This entry comes last because the back key does not close the transfer dialog.
    Tap("Transfer data");
    EXPECT_TRUE(IsOpen<TransferDialog>());
}

TEST_F(MenuPanelTest, TheLanguageChangesOnEveryOpenScreenAndIsRemembered) {
    OpenLoginPanel();
    Click("Menu");
    Tap("UMOCommon:MenuTitle5");
    Step(1.1);
    SavePicture("MenuLanguage");
    Back();
    Step(0.3);
    EXPECT_FALSE(Shows("Español"));

    Tap("UMOCommon:MenuTitle5");
    Tap("Español");
    // One word belongs to the menu and the other to the login panel beneath it, so both screens
    // must have changed.
    EXPECT_TRUE(Shows("Idioma"));
    EXPECT_TRUE(Shows("Iniciar sesión"));
    // Only the value in memory is set back to English; InitLanguage has to find the stored Spanish
    // again.
    Global::g_Language = ObLanguage::EN;
    Global::InitLanguage();
    EXPECT_EQ(Global::g_Language, ObLanguage::ES);
}

}  // namespace
