/*
 * Plays through the ways to a table: tapping one, entering a password, opening one in the dialog
 * and asking for a quick seat. Taps go in at the screen, and the checks read the instructions the
 * fake server received. A request keeps the lobby busy until its answer comes, so most tests
 * refuse it before they go on. The last test follows an accepted answer into the game scene.
 */
#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "panels/input/input_dialog.h"
#include "platform/settings.h"
#include "platform/state/user.h"
#include "shell/game_state.h"
#include "shell/lobby/open_dialog.h"
#include "shell/session_texts.h"
#include "support/lobby_rig.h"

using enum UMOInstruction;

namespace {

class JoiningTest : public LobbyRig {
protected:
    void TapTable(int tid) { TapAndWait(Field<Component*>(Cell(tid), "m_TableIcon")->View()); }
    static InputField* Input(const char* field) { return Field<InputField*>(Find<OpenDialog>(), field); }

    void Refuse() {
        // A refusal ends the pending request. Without it the lobby would stay busy and ignore the
        // next tap.
        Tell(LOBBY_SINGLE_JOINSESSIONRESULT, 30001);
        CloseMessage("Text:JoinError");
    }
};

TEST(TableNote, LosesWhatTheServersCannotStore) {
    const std::pair<QString, QString> cases[] = {
        {" 100% \"Bob's\" \\ ", "100 Bobs"}, {"<![CDATA[tea]]>", "tea"}, {"]]]]>>a]]\x01>", "a"}, {"   ", ""}};
    for (const auto& [typed, sent] : cases) EXPECT_EQ(App::CleanNote(typed), sent);
}

TEST_F(JoiningTest, ATapJoinsWatchesOrDoesNothing) {
    OpenLobby({{.id = 1, .seats = {kRivalID, -1}},
               {.id = 2, .seats = {kRivalID, kCarolID}},
               {.id = 3, .seats = {kCarolID, 0}, .isLocked = true}});
    TapTable(3);
    // Table 1 has a rival and a computer player (-1), whose seat can be taken. Tapping a player's
    // icon joins like tapping the table.
    TapAndWait(Field<QList<UserIcon*>>(Cell(1), "m_UserIcon")[0]->View());
    // Neither this tap nor the Back after it has an effect while the join waits. Only the tap
    // after the refusal is sent.
    TapTable(2);
    Back();
    EXPECT_TRUE(Server().IsConnected()) << "a request waits for its answer";

    Refuse();
    TapTable(2);
    // The last field is 0 for joining and 1 for watching, which is what a tap on the full table 2
    // asks for. The locked table 3 sent nothing.
    EXPECT_EQ(Server().Received(LOBBY_SINGLE_JOINSESSION), QList<QStringList>({{"1", "-1", "0"}, {"2", "-1", "1"}}));
}

TEST_F(JoiningTest, OnlyTheRightPasswordIsLetThrough) {
    OpenLobby(
        {{.id = 1, .seats = {kRivalID, 0}, .password = "0420"}, {.id = 2, .seats = {kCarolID, 0}, .password = "tea"}});
    const auto enter = [this](const QString& digits, const QString& button) {
        TapTable(1);
        for (const QChar digit : digits) Tap(FindNamed(QString("Key") + digit));
        TapNamed(button);
    };
    enter("0420", "Cancel");
    enter("", "OK");
    // The same number as 0420 but not the same text, so the leading zero must count.
    enter("420", "OK");
    CloseMessage("UMOCommon:JoinErrorPW");
    EXPECT_EQ(Server().Count(LOBBY_SINGLE_JOINSESSION), 0);

    enter("0420", "OK");
    Refuse();
    // This table's password has letters, which the keypad cannot enter, so a text dialog is
    // expected instead.
    TapTable(2);
    ASSERT_TRUE(Find<InputDialog>());
    Type("tea");
    TapNamed("OK");
    EXPECT_EQ(Server().Received(LOBBY_SINGLE_JOINSESSION), QList<QStringList>({{"1", "-1", "0"}, {"2", "-1", "0"}}));
}

TEST_F(JoiningTest, TheDialogSendsItsChoicesOnceAndOffersThemAgain) {
    OpenLobby({});
    TapNamed("Open");
    TapNamed("OK");
    // The first field is the table's number, or -1 when the dialog was opened by the button and
    // not from a table.
    EXPECT_EQ(Server().Last(LOBBY_SINGLE_OPENSESSION), QStringList({"-1", "0", "0", "1", "0", "100", "1", "", ""}));
    EXPECT_TRUE(Scene()->IsSceneBusy());
    Refuse();

    TapTable(4);
    Tap(Field<QList<YButton*>>(Find<OpenDialog>(), "m_Mode")[2]);
    Tap("UMOCommon:SessionSpeed3");
    // Tapping the chosen speed again must leave it chosen and not switch it off.
    Tap("UMOCommon:SessionSpeed3");
    for (const char* option : {"Lobby:Observable", "Lobby:SuperChariot", "Lobby:ShowPrisoner"}) Tap(option);
    TapNamed("Bet");
    TapAndWait(FindLabel(App::BetText(500)));
    Tap(Input("m_Password"));
    Type("2468");
    Tap(Input("m_Note"));
    Type(" 100% friendly ");
    SavePicture("OpenDialog");
    OpenDialog* dialog = Find<OpenDialog>();
    Tap(FindNamed("OK"));
    // Asks a second time while the first request is pending. The count of 2 covers the default
    // request above and one from this dialog.
    dialog->OpenSession(4);
    Refuse();
    EXPECT_EQ(Server().Count(LOBBY_SINGLE_OPENSESSION), 2);
    EXPECT_EQ(Server().Last(LOBBY_SINGLE_OPENSESSION),
              QStringList({"4", "2", "1", "0", "1", "500", "2", "2468", "100 friendly"}));

    TapNamed("Open");
    TapNamed("OK");
    // The choices return as defaults, but the password and the note start empty and the table
    // number is -1 again.
    EXPECT_EQ(Server().Last(LOBBY_SINGLE_OPENSESSION), QStringList({"-1", "2", "1", "0", "1", "500", "2", "", ""}));
}

TEST_F(JoiningTest, TheStoredBetMustBeOneOfTheServers) {
    struct Case {
        QList<int> bets;
        int stored;
        QString offered;
    };
    // The stored value is an index into the bets, so 2 picks 500 from {0, 100, 500}. With -1 the
    // first bet above zero is offered, or no stake if there is none. An index past the end, as 2
    // is for {0, 200}, falls back to a bet that exists. An empty list offers nothing and disables
    // OK.
    const Case cases[] = {{{0, -1, 100, 500}, -1, "100 points"}, {{0}, -1, "No stake"},
                          {{100, 500}, -1, "100 points"},        {{0, 100, 500}, 2, "500 points"},
                          {{0, 200}, 2, "200 points"},           {{}, 1, ""}};
    OpenLobby({});
    for (const auto& [bets, stored, offered] : cases) {
        Bets = bets;
        TellText(Listing({}, 8));
        UMO::SetInt("OpenBet", stored);
        TapNamed("Open");
        EXPECT_EQ(Field<Dropdown*>(Find<OpenDialog>(), "m_Bet")->Caption(), offered);
        EXPECT_EQ(Field<YButton*>(Find<OpenDialog>(), "m_OK")->Interactable(), !bets.isEmpty());
        Back();
        Step(0.3);
        ASSERT_FALSE(Find<OpenDialog>() || Scene()->IsSceneBusy());
    }
    EXPECT_TRUE(Server().IsConnected());
}

TEST_F(JoiningTest, ARefusedPasswordOpensNoTableAndSeparatorsAreNotSent) {
    OpenLobby({});
    TapNamed("Open");
    Tap(Input("m_Password"));
    Type("12a");
    TapNamed("OK");
    CloseMessage("UMOCommon:OpenErrorPW");
    EXPECT_EQ(Input("m_Password")->Text(), "");

    // Editing that never ends, and digits that the keypad lacks.
    Input("m_Password")->SetText("１２");
    // The full-width digits count as digits in Unicode, so the check has to ask for 0 to 9 and not
    // for any digit.
    TapNamed("OK");
    CloseMessage("UMOCommon:OpenErrorPW");
    EXPECT_EQ(Server().Count(LOBBY_SINGLE_OPENSESSION), 0);

    Input("m_Password")->SetText(QString("1") + Separator::kField + "2");
    Input("m_Note")->SetText(QString("it's") + Separator::kRecordField + Separator::kPayload + Separator::kItem);
    TapNamed("OK");
    // Fields 7 and 8 are the password and the note. A separator left in either would split the
    // field and shift those after it.
    EXPECT_EQ(Server().Last(LOBBY_SINGLE_OPENSESSION).mid(7), QStringList({"12", "its"}));
}

TEST_F(JoiningTest, EveryAnswerThatGivesNoSeatFreesTheLobby) {
    AllowWarning("Session not found");
    AllowWarning("Dropped instruction 2014");
    const auto result = [](auto... fields) { return UMOServer::Compose(LOBBY_SINGLE_JOINSESSIONRESULT, fields...); };
    // The first two answers are refusals with a message, the second with a code that has no text
    // of its own. The other three claim success but lack fields, name an unknown mode or name
    // table 99. They are dropped silently, and the lobby must still be freed.
    const std::pair<QString, QString> cases[] = {
        {result(30006, 500), "You need at least 500 points for this table."},
        {result(39999), "You can't join that table right now. Please try another. (Code 39999)"},
        {result(kWaiting, 5), ""},
        {JoinResult(kWaiting, {.mode = 3}, 0), ""},
        {JoinResult(kWaiting, {.id = 99}, 0), ""},
    };
    OpenLobby({});
    for (int asked = 0; const auto& [answer, message] : cases) {
        // Checked at the start of each round, so it shows that the answer before it did not change
        // the player's points halfway.
        EXPECT_EQ(UMO::g_iPoint, kListedPoints);
        TapNamed("Fast");
        ASSERT_TRUE(Scene()->IsSceneBusy());
        // The growing count proves that the tap was sent, which it would not be if the last answer
        // had left the lobby busy.
        ASSERT_EQ(Server().Count(LOBBY_SINGLE_AUTOSESSION), ++asked);
        TellText(answer);
        if (!message.isEmpty()) CloseMessage(message);
        ASSERT_FALSE(Scene()->IsSceneBusy());
    }
}

TEST_F(JoiningTest, AnObserverGoesStraightToTheGameWithTheTablesSettings) {
    const ServerTable table{
        .id = 2, .seats = {kRivalID, kCarolID}, .bet = 500, .speed = 2, .mode = 1, .isShowPrisoner = true};
    OpenLobby({table});
    // Left over from an earlier battle on purpose: entering as an observer has to clear it.
    App::g_isBattle = true;
    TapTable(2);
    TellText(JoinResult(kPlaying, table, kObserver));
    EXPECT_TRUE(Shows("23500"));
    EXPECT_FALSE(Shows("UMOCommon:WaitTitle"));
    // The observer skips the waiting screen, but the scene changes only when the server gives this
    // instruction.
    Server().Send(LOBBY_BROADCAST_ACTIVEGAMESCREEN);
    AwaitScene("SceneGame");

    const MySession& own = App::g_Table;
    EXPECT_TRUE(App::g_isObserver && !App::g_isBattle && UMO::g_iPosition == kObserver);
    EXPECT_EQ(std::tuple(own.iTableID, own.iAID, own.iRole, own.iBet, own.iTableStyle, own.iMode, own.iAutoPlayTime),
              std::tuple(2, table.seats, PerSeat<int>{2, 3}, 500, 2, GameMode::ObverseContinuousEat, 10));
    EXPECT_TRUE(own.isObservable && !own.isSuperChariot && own.isShowPrisoner && UMO::GetBool("ExtraBet"));
    EXPECT_EQ(UMO::GetInt("EnableLoseTime"), 22);
    EXPECT_EQ(UMO::GetInt("ExtraBetRate"), 24);
    EXPECT_EQ(UMO::GetInt("ShowSameTargetLimit"), 31);
}

}  // namespace
