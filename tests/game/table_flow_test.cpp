/*
 * Drives the table with scripted server messages and a clock the tests move themselves, then
 * checks what shows on screen and what was sent back. An online test takes a seat through
 * OpenOnline or JoinLateGame, hands over the turn with MyTurnAfter, delivers further instructions
 * and lets time pass with Step. Several waits end just before or just after a ten-second limit, so
 * that an early, late or second answer shows up in the server's counts. Those counts run on
 * through a test, so loops over cases carry their expected totals from one case to the next. The
 * last test plays offline instead.
 */
#include "engine/core/clock.h"
#include "foundation/popup/message_dialog.h"
#include "foundation/store/sqlite.h"
#include "game/menu/game_menu_panel.h"
#include "panels/menu/menu_item.h"
#include "platform/link/umo_instruction.h"
#include "platform/settings.h"
#include "shell/game_state.h"
#include "support/table_rig.h"

namespace {

using enum AppInstruction;
using testing::ElementsAre;

/// The duel, the offers, the score board, the menu and leaving, against the game server.
class TableFlowTest : public TableRig {
protected:
    // The tests that leave a table wait for one of these three scenes by name.
    TableFlowTest() {
        for (const char* scene : {"SceneWelcome", "SceneSelect", "SceneLobby"}) StubScene(scene);
    }

    /// Position 1, who plays black, has captured every red officer. A red soldier has two black ones in line.
    void JoinLateGame(int position, GameMode mode = GameMode::Normal) {
        OpenOnline(position, mode);
        QStringList board(kSquareCount, "-1");
        board[0] = Piece(16, Piece::StateObverse, Piece::ColorRed, Piece::CharacterSoldier).ToString();
        board[1] = board[2] = Piece(0, Piece::StateObverse, Piece::ColorBlack, Piece::CharacterSoldier).ToString();
        board[9] = "-2";
        QList<Piece> captured;
        // The id follows the list's length: the first piece, character 6, gets 17 and the eleventh
        // gets 27, so none repeats the 16 of the red soldier on the board.
        for (const int character : {6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1}) {
            captured += Piece(17 + int(captured.size()), Piece::StateObverse, Piece::ColorRed, character);
        }
        Deliver(GAME_SINGLE_CURRENTGAMESTATE, 500, 4, 1, 0, board, 0, 0, 0, 0, 0, 0, "", captured, 0, 0, 1, 0, -1, -1,
                -1, -1);
        // The turn starts with position 1, so a test seated at 0 has to wait until MyTurnAfter
        // gives it the token.
        Deliver(GAME_BROADCAST_TOKEN, 1);
    }
    // The clock moves before the token arrives, so the turn begins at the later time. Calls add
    // up: 118, 2 and 60 put the third turn 180 s after the start.
    void MyTurnAfter(int seconds) {
        Clock::Set(Clock::Now().addSecs(seconds));
        Deliver(GAME_BROADCAST_TOKEN, UMO::g_iPosition);
    }
    // The figures tie up: -500 and -120 make -620, while 500 and 120 less 31 make 589. The score
    // board test looks for -620 and 31.
    void Score() { Deliver(GAME_BROADCAST_SCORE, false, 1, -500, 3, -120, -620, 0, 500, 3, 120, 589, 31); }
    // Picks a menu entry by its text key, not by the words shown. A menu that is already open is
    // used as it is. A key that matches no entry taps nothing, so a misspelt one shows only in the
    // checks that follow.
    void Choose(const QString& entry) {
        if (!Find<GameMenuPanel>()) Tap(FindNamed("Menu"));
        Step(1.1);
        for (const MenuItem* item : Component::FindAll<MenuItem>()) {
            if (item->Title()->Binding().key == entry) Tap(item->Button());
        }
        Step(0.3);
    }
    static bool CanDraw() { return View<YButton>("m_RequestDrawGameBtn")->Interactable(); }
    static bool CanLose() { return View<YButton>("m_RequestLoseBtn")->Interactable(); }
    static bool IsUp(const char* view) { return View<Component>(view)->View()->isVisible(); }
    static QString Countdown() { return View<Label>("m_Countdown")->Text(); }
    // Hidden pictures are left out, so the length of the list also tells how many pieces can be
    // seen.
    static QStringList DuelPieces() {
        QStringList shown;
        for (const PieceImage* piece : View<Component>("m_DecideOffense")->View()->GetAllInChildren<PieceImage>()) {
            if (auto* picture = Field<Picture*>(piece, "m_Image"); picture->isVisible()) {
                shown += picture->GetSprite().Key();
            }
        }
        return shown;
    }
};

TEST_F(TableFlowTest, TheDuelSendsOnePickAndHoldsTheGameUntilItsResultHasPassed) {
    OpenOnline(1);
    Deliver(GAME_BROADCAST_DECIDEOFFENSESTART, 0);
    Deliver(GAME_BROADCAST_DECIDEOFFENSEREADY, 0);
    Step(0.2);
    SavePicture("Duel");
    Tap(FindNamed("Chariot"));
    // An unanswered duel picks by itself after about ten seconds. Waiting 11 s after the tap shows
    // that the timer adds no second pick.
    Step(11);
    EXPECT_THAT(Server().Received(GAME_BROADCAST_DECIDEOFFENSEREADY), ElementsAre(ElementsAre("1", "2")));
    EXPECT_THAT(DuelPieces(), ElementsAre("piece/red_chariot", "piece/back"));

    // The picks come in order of position, soldier for 0 and chariot for 1, but the screen lists
    // the player's own first. The token follows at once and must be held: 2.5 s later it is still
    // not the player's turn, and only after the result has passed does it become so.
    Server().Send(GAME_BROADCAST_DECIDEOFFENSEFINISH, Force::Soldier, Force::Chariot, 1);
    Server().Send(GAME_BROADCAST_TOKEN, 1);
    Step(1);
    EXPECT_THAT(DuelPieces(), ElementsAre("piece/red_chariot", "piece/black_soldier"));
    SavePicture("DuelRevealed");
    Step(1.5);
    EXPECT_TRUE(Shows("You move first"));
    EXPECT_FALSE(Table()->IsMyTurn());
    SavePicture("DuelResult");
    Settle();
    EXPECT_TRUE(Table()->IsMyTurn());
    EXPECT_FALSE(IsUp("m_DecideOffense"));
    EXPECT_EQ(View<Picture>("m_PlayOrder", 0)->GetSprite().Key(), "table/order_first");
}

TEST_F(TableFlowTest, AnUnansweredDuelPicksByItselfAndATieMarksNobody) {
    OpenOnline(0);
    Deliver(GAME_BROADCAST_DECIDEOFFENSESTART, 1);
    // The two steps bracket the limit: nothing is sent at 9.5 s, and a pick is there by 10.5 s.
    // Which of the three it is stays open.
    Step(9.5);
    EXPECT_EQ(Server().Count(GAME_BROADCAST_DECIDEOFFENSEREADY), 0);
    Step(1);
    EXPECT_THAT(Server().Last(GAME_BROADCAST_DECIDEOFFENSEREADY), ElementsAre("0", testing::AnyOf("1", "2", "3")));

    // Both picks are 1, and the closing 2 is neither player's position, so no order mark may
    // appear.
    Server().Send(GAME_BROADCAST_DECIDEOFFENSEFINISH, 1, 1, 2);
    ASSERT_TRUE(Until([] { return Shows("A tie!"); }));
    Settle();
    EXPECT_FALSE(View<Picture>("m_PlayOrder", 0)->isVisible());
}

TEST_F(TableFlowTest, AnObserverWhoMissedTheDuelsStartStillSeesBothPicks) {
    OpenOnline(kObserver);
    // No start was delivered, so the result alone has to bring up the duel. Position 1 is counted
    // from zero, which is why the text speaks of player 2.
    Server().Send(GAME_BROADCAST_DECIDEOFFENSEFINISH, Force::General, Force::Soldier, 1);
    Step(1);
    EXPECT_THAT(DuelPieces(), ElementsAre("piece/black_general", "piece/red_soldier"));
    SavePicture("DuelObserved");
    EXPECT_TRUE(Until([] { return Shows("Player 2 moves first"); }));
    Settle();
}

TEST_F(TableFlowTest, ADyingPlayerMayOfferADrawUntilItWasDeclinedTwice) {
    JoinLateGame(0);
    // The buttons open in stages: neither at 118 s, surrender alone at 120 s, and the draw as well
    // at 180 s.
    MyTurnAfter(118);
    EXPECT_FALSE(CanLose() || CanDraw());
    MyTurnAfter(2);
    EXPECT_TRUE(CanLose() && !CanDraw());
    MyTurnAfter(60);

    for (int offers = 1; offers <= 2; ++offers) {
        ASSERT_TRUE(CanDraw());
        Tap(FindNamed("RequestDraw"));
        Answer("Text:GameConfirmDraw", true);
        Step(1);
        const QString frozen = Countdown();
        Step(3);
        EXPECT_EQ(Countdown(), frozen);
        EXPECT_EQ(Server().Count(GAME_BROADCAST_REQUESTDRAWGAME), offers);
        EXPECT_TRUE(IsUp("m_DrawGame2") && !CanLose());
        SavePicture("DrawOffered");

        // Position 1 answers 0, a refusal. The wait after it is longer than a whole second, so a
        // countdown that runs again must show another number.
        Deliver(GAME_BROADCAST_RESPONDDRAWGAME, 1, 0);
        Step(1.3);
        EXPECT_NE(Countdown(), frozen);
        EXPECT_FALSE(IsUp("m_DrawGame2"));
    }
    EXPECT_TRUE(CanLose() && !CanDraw());
}

TEST_F(TableFlowTest, AClockFrozenInsideASecondCountsThatSecondAndGoesOnFromThere) {
    JoinLateGame(0);
    MyTurnAfter(180);
    Tap(FindNamed("RequestDraw"));
    ASSERT_TRUE(Until([] { return Shows("Text:GameConfirmDraw"); }));
    Step(0.3);
    const QString opened = Countdown();
    // Waiting for the number to change puts the test at the very start of a second, from which the
    // 0.4 s is measured.
    ASSERT_TRUE(Until([&] { return Countdown() != opened; }));
    const int second = Countdown().toInt();

    // The clock freezes in the frame of the tap, 0.4 s into the second.
    Step(0.4 - kFrame);
    Node* question = FindLabel("Text:GameConfirmDraw");
    while (!question->GetComponent<MessageDialog>()) question = question->Parent();
    // The second already begun is counted as spent: if 20 was showing, the frozen clock reads 19,
    // and 19 s of the turn must be left after the refusal.
    Tap(question->GetComponent<MessageDialog>()->GetPositiveButton());
    ASSERT_TRUE(IsUp("m_DrawGame2"));
    Step(3);
    EXPECT_EQ(Countdown().toInt(), second - 1);

    Deliver(GAME_BROADCAST_RESPONDDRAWGAME, 1, 0);
    int frames = 0;
    // The turn may end in a request for more time or in a move made for the player, so either one
    // stops the count. The limit of 1800 frames makes a clock that never resumes fail the test
    // rather than hang it.
    while (Server().Count(GAME_BROADCAST_REQUESTTHINKINGTIME) + Server().Count(GAME_SINGLE_PUNISHEDAUTOPLAY) == 0) {
        ASSERT_LT(++frames, 60 * 30);
        Frames(1);
    }
    EXPECT_NEAR(frames * kFrame, second - 1, 0.15) << "seconds of the turn after the refusal";
}

TEST_F(TableFlowTest, AChainGoesOnAfterADeclinedOffer) {
    JoinLateGame(0, GameMode::ObverseContinuousEat);
    MyTurnAfter(180);
    TapSquare({0, 0});
    TapSquare({0, 1});
    // The red soldier has gone from square 0 to 1 by capture, and the server then opens the chain
    // from there. The offer and its refusal come in between, and must not lose the square the
    // chain stands on.
    Deliver(GAME_BROADCAST_PLAY, 0, DCAction::Eat, 0, 1, 50, 10);
    Deliver(GAME_BROADCAST_CONTINUOUSEAT, 0, DCAction::Eat, 0, 1, 50, 10, true);
    Tap(FindNamed("RequestDraw"));
    Answer("Text:GameConfirmDraw", true);
    Deliver(GAME_BROADCAST_RESPONDDRAWGAME, 1, 0);

    EXPECT_TRUE(View<YButton>("m_QuitEatBtn")->Interactable());
    SavePicture("ChainGoesOn");
    TapSquare({0, 2});
    Settle();
    // The last two numbers are the squares of the next capture: from 1, where the first one ended,
    // to 2.
    EXPECT_THAT(Server().Last(GAME_BROADCAST_CONTINUOUSEAT), ElementsAre("0", "2", "1", "2"));
}

TEST_F(TableFlowTest, AnOfferIsAnsweredOnceByTapOrByTimeAndGoesWithItsGame) {
    JoinLateGame(1);
    MyTurnAfter(600);
    EXPECT_FALSE(CanDraw()) << "the stronger side offers no draw";
    Deliver(GAME_BROADCAST_TOKEN, 0);

    Deliver(GAME_BROADCAST_REQUESTDRAWGAME, 0);
    SavePicture("DrawPrompt");
    // Left alone, the prompt closes after ten seconds and sends a refusal, the first of the two
    // answers checked below.
    Step(10.4);
    EXPECT_FALSE(IsUp("m_DrawGame1"));

    Deliver(GAME_BROADCAST_REQUESTDRAWGAME, 0);
    // Accepting at 9.8 s leaves the limit to pass during the next wait. Neither the second tap nor
    // the timer may add to the answer already given.
    Step(9.8);
    Tap(FindNamed("Accept"));
    Tap(FindNamed("Decline"));
    Step(1);
    EXPECT_THAT(Server().Received(GAME_BROADCAST_RESPONDDRAWGAME),
                ElementsAre(ElementsAre("1", "0"), ElementsAre("1", "1")));

    // The game ends while this offer is still open, and the prompt has to go with it.
    Deliver(GAME_BROADCAST_REQUESTDRAWGAME, 0);
    Deliver(GAME_BROADCAST_GAMEFINISH, false, 1);
    EXPECT_FALSE(IsUp("m_DrawGame1"));
}

TEST_F(TableFlowTest, ASurrenderNeedsTheTurnAndIsShownBeforeTheResult) {
    JoinLateGame(0);
    MyTurnAfter(120);
    Tap(FindNamed("RequestLose"));
    // The turn passes while the question is open. Saying yes then must send nothing, so the turn
    // is checked at the answer and not only at the tap.
    Deliver(GAME_BROADCAST_TOKEN, 1);
    Answer("Text:GameConfirmLose", true);
    Step(1);
    EXPECT_EQ(Server().Count(GAME_BROADCAST_REQUESTLOSE), 0);

    // Zero seconds gives the turn back without moving the clock.
    MyTurnAfter(0);
    // Both replies are set up before the tap. Though the finish comes with the surrender, the
    // result has to wait: the notice is up after 1 s and has given way to the score 1.2 s later.
    Server().Answer(GAME_BROADCAST_REQUESTLOSE, {UMOServer::Compose(GAME_BROADCAST_REQUESTLOSE, 0),
                                                 UMOServer::Compose(GAME_BROADCAST_GAMEFINISH, false, 1)});
    Tap(FindNamed("RequestLose"));
    Answer("Text:GameConfirmLose", true);
    Step(1);
    EXPECT_TRUE(IsUp("m_Surrender") && !IsUp("m_GameResult"));
    SavePicture("Surrender");
    Step(1.2);
    EXPECT_TRUE(!IsUp("m_Surrender") && IsUp("m_GameResult"));
}

TEST_F(TableFlowTest, TheScoreBoardReportsReadyOnceWhateverEndsIt) {
    JoinLateGame(0);
    // The countdown, the button, a new game and a change of table state each close the board, and
    // each must lead to one report.
    const std::array<std::function<void()>, 4> endings{
        [this] { Step(10); },
        [this] { Tap(FindNamed("NextGame")); },
        [this] { Deliver(GAME_BROADCAST_GAMESTART); },
        [this] { Deliver(GAME_BROADCAST_CHANGETABLESTATE, 1); },
    };
    for (int games = 0; const auto& end : endings) {
        Score();
        EXPECT_TRUE(Shows("-620") && Shows("31") && Shows("General first\nAnnihilation") && Shows("10s"));
        EXPECT_FALSE(FindNamed("DoubleScore") || FindNamed("ItemRule"));
        SavePicture("ScoreOnline");
        end();
        EXPECT_FALSE(IsUp("m_GameResult"));
        // This outlasts the ten-second countdown, so one left running behind a closed board would
        // send a second report and break the total.
        Step(11);
        EXPECT_EQ(Server().Count(GAME_SINGLE_REPORTREADY), ++games);
    }
    EXPECT_THAT(Server().Last(GAME_SINGLE_REPORTREADY), ElementsAre("0", "0"));
}

TEST_F(TableFlowTest, TheTablesMenuOpenOverTheScoreBoardLetsItsCountdownRunToTheReadyReport) {
    JoinLateGame(0);
    // The menu was opened as the game ended.
    Tap(FindNamed("Menu"));
    Step(1.1);
    Score();
    ASSERT_TRUE(Shows("10s"));
    Step(5);
    ASSERT_TRUE(Find<GameMenuPanel>());
    EXPECT_TRUE(Shows("5s"));
    SavePicture("ScoreUnderMenu");
    // With the 5 s before, this passes the ten seconds while the menu was never closed.
    Step(5.5);
    EXPECT_FALSE(IsUp("m_GameResult"));
    EXPECT_EQ(Server().Count(GAME_SINGLE_REPORTREADY), 1);
}

TEST_F(TableFlowTest, TheStoresRefusalOverTheScoreBoardLetsItsCountdownRunToTheReadyReport) {
    constexpr auto kMessage = "UMOCommon:StoreWriteFailed";
    AllowWarning("SQLITE_READONLY");
    JoinLateGame(0);
    Score();
    ASSERT_TRUE(Shows("10s"));
    // A game on the server is kept there: what this device fails to write loses none.
    ASSERT_TRUE(SQLite::GetInstance().ExecNon("PRAGMA query_only=1"));
    // Any write will do here: it is refused, and that brings up the message over the board.
    UMO::SetInt("PlayedOnline", 1);
    ASSERT_TRUE(Until([=] { return Shows(kMessage); }, 1));
    Step(10.5);
    EXPECT_TRUE(Shows(kMessage));
    EXPECT_FALSE(IsUp("m_GameResult"));
    EXPECT_EQ(Server().Count(GAME_SINGLE_REPORTREADY), 1);
    ASSERT_TRUE(SQLite::GetInstance().ExecNon("PRAGMA query_only=0"));
}

TEST_F(TableFlowTest, OnlyLeavingARivalTooEarlyIsAnEscape) {
    struct Case {
        int position;
        bool isScored;
        int roundLimit;
        int question;
    };
    int escapes = 0;
    // Question 1 goes with an exit that is no escape. In round 3 a limit of 5 leaves rounds to
    // play and counts as one, while a limit of 3 is reached and 0 sets none. An observer never
    // escapes.
    for (int exits = 0;
         const Case& each :
         {Case{0, false, 0, 2}, {1, true, 5, 3}, {1, true, 3, 1}, {1, true, 0, 1}, {kObserver, false, 5, 1}}) {
        OpenOnline(each.position);
        App::g_Table.iRound = 3;
        App::g_Table.iRoundLimit = each.roundLimit;
        if (each.isScored) Score();
        each.isScored ? Tap(FindNamed("Leave")) : Back();
        Answer(QString("Text:GameConfirmExit%1").arg(each.question), true);
        AwaitScene("SceneLobby");
        // The comparison is worked out before the addition, so the total grows by one for
        // questions 2 and 3 only: 1, 2, 2, 2, 2 over the five cases.
        EXPECT_EQ(Server().Count(UMOInstruction::GLOBAL_SINGLE_ESCAPETYPE), escapes += each.question != 1);
        EXPECT_EQ(Server().Count(GAME_BROADCAST_EXITTABLE), ++exits);
    }
}

TEST_F(TableFlowTest, AKickActsOnceAtItsTime) {
    struct Case {
        int type;
        bool waits;
        QString message;
        QString scene;
    };
    for (int exits = 0; const Case& each : {Case{2, false, "KickTimeout", "SceneLobby"},
                                            {4, true, "KickPointNotEnoughSession", "SceneLobby"},
                                            {5, true, "KickPointNotEnoughServer", "SceneSelect"},
                                            {3, true, "KickMaintenance", "SceneWelcome"}}) {
        OpenOnline(0);
        Deliver(GAME_SINGLE_KICKPLAYER, 7, 0);
        // Two kicks arrive in a row, yet the exit may be reported only once.
        Deliver(GAME_SINGLE_KICKPLAYER, each.type, 1500);
        // The message must show at once exactly when the kick does not wait. A waiting one comes
        // out after the score and the change of table state.
        ASSERT_NE(Shows("Text:" + each.message), each.waits);
        if (each.waits) {
            Score();
            Deliver(GAME_BROADCAST_CHANGETABLESTATE, 1);
        }
        Step(11);
        CloseMessage("Text:" + each.message);
        AwaitScene(each.scene);
        EXPECT_EQ(Server().Count(GAME_BROADCAST_EXITTABLE), ++exits);
        // The kick takes the place of the next game, so even 11 s after the score no ready report
        // may have been sent.
        EXPECT_EQ(Server().Count(GAME_SINGLE_REPORTREADY), 0);
    }
}

TEST_F(TableFlowTest, OnlyTheHolderChangesThePasswordAndTheNote) {
    constexpr auto kChange = UMOInstruction::LOBBY_BROADCAST_UPDATESESSIONSTRING;
    OpenOnline(1);
    App::g_Table.iTableStyle = 5;
    Tap(FindNamed("Menu"));
    emit View<YButton>("m_SettingsBtn")->OnClick();
    // A player who is not the holder sees three entries, even after the menu's button was clicked
    // a second time.
    EXPECT_EQ(Component::FindAll<MenuItem>().size(), 3);
    EXPECT_EQ(Field<Picture*>(Find<TableIcon>(), "m_TableIcon")->GetSprite().Key(), "table/style_5");
    Back();
    Step(0.5);

    Deliver(GAME_BROADCAST_CHANGETABLEHOLDER, kUserID);
    Deliver(GAME_INSTANT_BROADCAST_CHANGETABLESTRING, "4711", "");
    Choose("MenuTitle14");
    Tap(FindNamed("OK"));
    Step(0.5);
    EXPECT_EQ(Server().Count(kChange), 0) << "an empty note stays empty";
    SavePicture("GameMenuOnline");

    Choose("MenuTitle14");
    Type("Be kind");
    Tap(FindNamed("OK"));
    // Each escape ends before the next character, since neither a hyphen nor z is a hex digit. The
    // four control characters are dropped on sending, which leaves a---z.
    App::g_Table.strNote = "a\x01-\x02-\x03-\x1Fz";
    Choose("MenuTitle13");
    EXPECT_TRUE(Shows("Table password: ****"));
    Tap(FindNamed("Key7"));
    Tap(FindNamed("OK"));
    Step(0.5);
    // Each change sends password and note together, so the one that was not edited must go along:
    // 4711 with the new note, then 7 with the table's current note.
    EXPECT_THAT(Server().Received(kChange), ElementsAre(ElementsAre("4711", "Be kind"), ElementsAre("7", "a---z")));
}

TEST_F(TableFlowTest, ALostLinkLeavesCleanlyFromUnderEveryQuestion) {
    const std::array<std::function<void()>, 5> moments{
        [this] { Choose("MenuTitle14"); },
        [this] { Choose("MenuTitle12"); },
        [this] { Deliver(GAME_BROADCAST_DECIDEOFFENSESTART, 0); },
        [this] { Deliver(GAME_BROADCAST_REQUESTDRAWGAME, 1); },
        [this] { Deliver(GAME_SINGLE_KICKPLAYER, 6, 0); },
    };
    for (const auto& reach : moments) {
        OpenOnline(0);
        reach();
        Server().Drop();
        AwaitScene("SceneSelect");
        // Long enough for the ten-second limits of the duel and the draw offer to pass, so a timer
        // that outlived the table would show itself in the new scene.
        Step(11);
        EXPECT_EQ(SceneName(), "SceneSelect");
        EXPECT_EQ(Find<BaseAlert>(), nullptr);
    }
}

TEST_F(TableFlowTest, OfflineTheMenuSwitchesThePreferencesAndLeaves) {
    OpenSingle(GameMode::Normal);
    ASSERT_TRUE(AwaitTurn());
    Choose("MenuTitle101_2");
    EXPECT_TRUE(Shows("Text:MenuTitle101_1") && Shows("Text:GameEffectNext"));
    // The entry changes the preference, not the game in progress. The table takes it over only
    // with the next game, where the flag is found false.
    EXPECT_TRUE(App::g_Table.isSuperChariot);
    SavePicture("GameMenu");
    Back();
    Step(0.5);
    PlayGame();
    NextGame();
    ASSERT_TRUE(AwaitTurn());
    EXPECT_FALSE(App::g_Table.isSuperChariot);

    Choose("MenuTitle12");
    Answer("Text:GameConfirmExit1", true);
    EXPECT_EQ((*AwaitScene("SceneSelect"))["isOnline"], "False");
}

}  // namespace
