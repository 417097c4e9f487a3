/*
 * Opens a screen, taps one of its buttons and checks whether the click sound is played, once for
 * each entry of a table. The table also serves as the full list of expected buttons: each test
 * first compares what is reachable on its screen with the names listed for that screen. A button
 * is reachable when it has a handler, is interactable and would itself receive a press at its
 * centre. Names come from the fields that hold the buttons, read through Qt's property system, so
 * renaming such a field means changing the table too.
 */
#include <QQuickItem>
#include <QSequentialIterable>

#include "engine/view/screen.h"
#include "foundation/widgets/y_button.h"
#include "platform/messages.h"
#include "platform/openers/input.h"
#include "platform/player/login_log.h"
#include "platform/settings.h"
#include "shell/game_state.h"
#include "support/lobby_rig.h"
#include "support/sound_log.h"

namespace {

/// The screens whose buttons are tapped.
enum class On { Welcome, Login, Select, Servers, Mode, Member, Lobby, OpenTable, WaitingRoom, Duel, Confirm, Keypad };

struct ButtonCase {
    On screen;
    /// The field that holds the button, as "OpenDialog.m_OK", or "OpenDialog.m_Speed" for any button of a list; for a
    /// button that no field holds, the name of its screen object.
    QString button;
    // Entries that give only a screen and a name expect a click; the silent buttons spell out
    // false.
    bool isClick = true;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter of a
// test by the button's name.
void PrintTo(const ButtonCase& test, std::ostream* out) { *out << test.button.toStdString(); }

/// What takes the pointer at a point of the window: the topmost visible item that catches it.
QQuickItem* Catcher(QQuickItem* item, QPointF point) {
    // In Qt Quick both states pass down to the children, so the whole subtree can be skipped here.
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    const QPointF local = item->mapFromScene(point);
    // Only a clipping item cuts its children off at its edges. Children of other items may reach
    // beyond their parent, so for those the search goes on even when the point lies outside the
    // parent.
    if (item->clip() && !item->contains(local)) return nullptr;
    // A multimap keeps equal keys in the order of insertion, so siblings of the same depth stay in
    // child order. Read backwards, depths 0, 0 and 1 give the child at 1 first, then the later of
    // the two at 0, which is drawn above the earlier one.
    std::multimap<qreal, QQuickItem*> byDepth;
    for (QQuickItem* child : item->childItems()) byDepth.emplace(child->z(), child);
    for (auto child = byDepth.rbegin(); child != byDepth.rend(); ++child) {
        if (QQuickItem* caught = Catcher(child->second, point)) return caught;
    }
    // The item's own turn comes after its children, so it takes the press only where none of them
    // did. An item that doesn't accept the left button lets the point through to whatever lies
    // beneath.
    return item->acceptedMouseButtons() & Qt::LeftButton && item->contains(local) ? item : nullptr;
}

bool IsReachable(const YButton* button) {
    const QPointF centre = button->View()->ScreenRect().center();
    // The screen rectangle counts y upwards from the bottom edge, while Qt Quick counts downwards
    // from the top: in a window 1000 high, a centre at 300 becomes 700.
    const QPointF point(centre.x(), Screen::Instance().height() - centre.y());
    // A button whose centre lies outside the window, such as one scrolled or slid away, can't be
    // tapped.
    if (!QRectF(QPointF(), Screen::Instance().size()).contains(point)) return false;
    // Anything that covers the centre, such as a dialog on top, is returned in place of the
    // button's own view and makes the button unreachable.
    return Catcher(Screen::Instance().contentItem(), point) == button->View();
}

/// The component whose field holds `target`, and that field's name; with ".." for a list that holds it.
std::pair<const Component*, QString> Holder(const QObject* target) {
    for (const Component* component : Component::FindAll<Component>()) {
        const QMetaObject* type = component->metaObject();
        // Starting at the offset leaves out inherited properties, so a field is found only if the
        // component's most derived class declares it.
        for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
            const QVariant value = type->property(i).read(component);
            const QString field = type->property(i).name();
            // A property that holds no object converts to null, which can't match, as the callers
            // pass existing objects.
            if (value.value<QObject*>() == target) return {component, field};
            if (!value.canConvert<QSequentialIterable>()) continue;
            for (const QVariant& item : value.value<QSequentialIterable>()) {
                // The dots also keep a list named "m_Button" from being taken for the single
                // button of a widget in NameOf.
                if (item.value<QObject*>() == target) return {component, field + ".."};
            }
        }
    }
    // The null component tells the caller that no field holds the target.
    return {};
}

/// A widget that offers its button (an avatar, the ticker, a server's card) goes by the field that holds the widget.
QString NameOf(const YButton* button) {
    auto [holder, field] = Holder(button);
    // The step outwards is taken only if some field holds the widget. Otherwise the inner name
    // stays, as with "DecideOffense.m_Button".
    if (field == "m_Button") {
        if (auto outer = Holder(holder); outer.first) std::tie(holder, field) = outer;
    }
    for (const Component* widget : Component::FindAll<Component>()) {
        // Reached with effect only when no field holds the button: another component on the same
        // view may be the one that a field refers to. The first such widget with a holder settles
        // the name, and the remaining rounds do nothing.
        if (!holder && widget != button && widget->View() == button->View()) std::tie(holder, field) = Holder(widget);
    }
    // Without the dots, all buttons of a list share one name, such as "OpenDialog.m_Speed".
    if (holder) return QString("%1.%2").arg(holder->metaObject()->className(), field.remove(".."));
    // The last resort is the nearest named item, from the button's own view up through its
    // parents, which yields names such as "SingleStart".
    for (const QQuickItem* item = button->View(); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) return item->objectName();
    }
    // An empty name matches no entry of the table, so a button that ends here fails the test of
    // its screen.
    return {};
}

class ButtonSounds : public LobbyRig, public testing::WithParamInterface<ButtonCase> {
protected:
    void Open(On screen) {
        switch (screen) {
            case On::Welcome: return void(GoToWelcome());
            case On::Login:
                AllowWarning("Failed to Initialize the FB SDK");
                Web();  // Only a copy with a web service offers the login panel.
                GoToWelcome();
                UMO::WriteLoginLog({"alice"}, {"secret"});
                UMO::SetInt("LastAccIndex", 0);
                return TapAndWait(FindNamed("Online"));
            case On::Select: GoToSelect(false); return AwaitFree();
            case On::Servers: return OpenServers();
            case On::Mode: GoToSelect(false); return TapAndWait(FindNamed("SingleStart"));
            case On::Member: GoToSelect(false); return TapAndWait(FindNamed("Avatar"));
            // The entries for this screen include buttons of a SessionCell, so the lobby needs a
            // table to show, and one with a note.
            case On::Lobby: return OpenLobby({{.id = 1, .seats = {kRivalID, 0}, .note = "Tea"}});
            case On::OpenTable: OpenLobby({}); return TapNamed("Open");
            case On::WaitingRoom:
                OpenLobby({});
                TapNamed("Fast");
                // The test plays the server's answer to the tap on "Fast", which seats the player
                // at table 3 with the other seat empty.
                return TellText(JoinResult(kWaiting, {.id = 3, .seats = {kUserID, 0}}, 0));
            case On::Duel: return OpenDuel();
            case On::Confirm:
                Boot();
                Global::ShowConfirm(nullptr, "Sure?");
                return Step(0.5);
            case On::Keypad:
                Boot();
                UMO::ShowInputDigits(nullptr, "Code", "");
                return Step(0.5);
        }
    }

    void OpenServers() {
        Json servers = Json::array();
        for (const int id : {4101, 4102}) servers.push_back({{"id", id}, {"url", Server().URL()}});
        // The reply has to be in place before the tap on "Online" below leads to the request for
        // it.
        Web().On("Server.php", WebReply::Ok(Json{{"server", servers}}));
        StubScene("SceneLobby");
        GoToSelect(true);
        Tap(FindNamed("Online"));
        if (!UntilReal([] { return FindNamed("Server1") != nullptr; })) throw std::runtime_error("No server list");
        Step(1.1);
    }

    void OpenDuel() {
        OpenSingle(GameMode::Normal);
        // The entries for this screen include the button of DecideOffense, so the duel must have
        // reached that state with the turn on the player's side.
        if (!Until([] { return Table()->IsMyTurn() && Table()->State() == GameState::DecideOffense; })) {
            throw std::runtime_error("No duel");
        }
        Step(0.3);
    }

    /// The buttons on screen that a tap reaches and that do something, by name; the first of those of a list.
    static QMap<QString, YButton*> Reachable() {
        QMap<QString, YButton*> buttons;
        for (YButton* button : Component::FindAll<YButton>()) {
            const int handlers = button->InvocationSizeClick() + button->InvocationSizeSwitch() +
                                 button->InvocationSizeDown() + button->InvocationSizeUp();
            // A button without a handler does nothing when tapped, so the table need not list it.
            if (handlers == 0 || !button->Interactable() || !IsReachable(button)) continue;
            const QString name = NameOf(button);
            if (!buttons.contains(name)) buttons.insert(name, button);
        }
        return buttons;
    }
};

// Every button of these screens is here, so that a new one has to say whether it clicks.
const ButtonCase kButtons[] = {
    {On::Welcome, "WelcomeContent.m_Menu"},
    {On::Welcome, "WelcomeContent.m_More"},
    {On::Welcome, "WelcomeContent.m_Online"},
    {On::Welcome, "WelcomeContent.m_Single"},

    {On::Login, "WelcomeContent.m_Return", false},
    {On::Login, "WelcomeContent.m_Menu"},
    {On::Login, "LoginPanel.m_History"},
    {On::Login, "LoginPanel.m_Sensitive"},
    {On::Login, "LoginPanel.m_Login"},
    {On::Login, "LoginPanel.m_Register"},
    {On::Login, "LoginPanel.m_Forgot"},
    {On::Login, "LoginPanel.m_Google"},
    {On::Login, "LoginPanel.m_Facebook"},
    {On::Login, "LoginPanel.m_Apple"},

    {On::Select, "SelectContent.m_Menu"},
    {On::Select, "SelectContent.m_InfoBtn"},
    {On::Select, "SelectContent.m_NicknameBtn"},
    {On::Select, "SelectContent.m_Icon"},
    {On::Select, "SelectContent.m_ChangeBtn"},
    {On::Select, "SelectContent.m_RoleBtn", false},
    {On::Select, "SelectContent.m_Marquee", false},
    {On::Select, "SingleStart"},
    {On::Select, "SingleBattle"},
    {On::Select, "Record"},
    {On::Select, "Rank"},

    {On::Servers, "SelectContent.m_ServerBtn"},
    {On::Servers, "SelectContent.m_HideServerBtn"},
    {On::Servers, "SelectContent.m_Menu"},
    {On::Servers, "SelectContent.m_InfoBtn"},
    {On::Servers, "SelectContent.m_NicknameBtn"},
    {On::Servers, "SelectContent.m_Icon"},
    {On::Servers, "SelectContent.m_ChangeBtn"},
    {On::Servers, "SelectContent.m_RoleBtn", false},
    {On::Servers, "SelectContent.m_Marquee", false},

    {On::Mode, "ModeDialog.m_Close"},
    {On::Mode, "ModeDialog.m_Mode1"},
    {On::Mode, "ModeDialog.m_Mode2"},
    {On::Mode, "ModeDialog.m_Mode3"},
    {On::Mode, "ModeDialog.m_SuperChariot"},
    {On::Mode, "ModeDialog.m_ShowPrisoner"},
    {On::Mode, "ModeDialog.m_ItemRule"},
    {On::Mode, "ModeDialog.m_Reward"},

    {On::Member, "BasePanel.m_Back"},
    {On::Member, "MemberPanel.m_TagBtn"},
    {On::Member, "MemberPanel.m_ChangeRoleBtn"},
    {On::Member, "RoleCell.m_Icon"},
    {On::Member, "SelectContent.m_RoleBtn", false},

    {On::Lobby, "LobbyContent.m_Open", false},
    {On::Lobby, "LobbyContent.m_Fast", false},
    {On::Lobby, "LobbyContent.m_Back", false},
    {On::Lobby, "SessionCell.m_CellBtn"},
    {On::Lobby, "SessionCell.m_NoteBtn"},

    {On::OpenTable, "OpenDialog.m_OK"},
    {On::OpenTable, "OpenDialog.m_Cancel"},
    {On::OpenTable, "OpenDialog.m_Speed"},
    {On::OpenTable, "OpenDialog.m_Mode"},
    {On::OpenTable, "OpenDialog.m_Observable"},
    {On::OpenTable, "OpenDialog.m_SuperChariot"},
    {On::OpenTable, "OpenDialog.m_ShowPrisoner"},

    {On::WaitingRoom, "WaitPanel.m_Start"},
    {On::WaitingRoom, "BasePanel.m_Back"},

    {On::Duel, "DecideOffense.m_Button"},
    {On::Duel, "AppGameManager.m_AutoBtn"},
    {On::Duel, "AppGameManager.m_SettingsBtn"},

    {On::Confirm, "OK"},
    {On::Confirm, "ConfirmDialog.m_Cancel"},

    {On::Keypad, "InputDigitsDialog.m_Digits", false},
    {On::Keypad, "InputDigitsDialog.m_Back"},
    {On::Keypad, "InputDigitsDialog.m_Clear"},
    {On::Keypad, "OK"},
    {On::Keypad, "Cancel"},
};

TEST_P(ButtonSounds, ClickUnlessTheyAreMeantToBeSilent) {
    const ButtonCase& test = GetParam();
    Open(test.screen);
    const QMap<QString, YButton*> buttons = Reachable();
    QStringList listed;
    for (const ButtonCase& each : kButtons) {
        if (each.screen == test.screen) listed += each.button;
    }
    // This covers the whole screen and not just the button under test, so one unlisted button
    // fails every case of that screen. As an expectation it reports all of the unlisted names
    // before the test goes on.
    for (const QString& name : buttons.keys()) EXPECT_TRUE(listed.contains(name)) << name.toStdString();
    // Has to stop the test: the lookup below would insert a null pointer for an absent name, and
    // the tap would then use it.
    ASSERT_TRUE(buttons.contains(test.button)) << "not on screen";

    // Created only now, after the taps that led to the screen, so that their clicks are not
    // mistaken for this button's.
    const SoundLog sounds;
    Tap(buttons[test.button]);
    // Compared in both directions: a silent button that clicks fails just as a clicking one that
    // stays silent does.
    EXPECT_EQ(sounds.clips.contains("click"), test.isClick);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, ButtonSounds, testing::ValuesIn(kButtons));

}  // namespace
