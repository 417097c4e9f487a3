/*
 * Plays whole games against the referee core, then sends it noise, to see that its rules and
 * bookkeeping hold. SelfPlay keeps a second board fed by the answers alone: PlayGame sends a
 * request, Follow copies the answers into that mirror, and Apply checks each move or capture
 * against hints worked out from it. Before each request the mirror is compared with the core's own
 * board, so the two cannot drift apart unseen. The noise test uses no mirror and asks just that
 * games progress and the purses balance.
 */
#include "engine/core/random.h"
#include "foundation/util/random.h"
#include "referee_rig.h"
#include "rules/ai/hints.h"

namespace {

/// Plays as a table does: it knows only what was broadcast, and checks every action against its own hints.
class SelfPlay : public RefereeRig {
protected:
    // A failed ASSERT in Follow or ExpectWholeSet leaves just that helper, so the loop tests
    // HasFailure as well to stop the game.
    void PlayGame() {
        m_isOver = false;
        if (core.IsStarted) {
            Follow(Ask("3036 0 0"));
        } else {
            core.StartGameSession();
            Follow(Answers());
        }
        if (!App::g_isBattle) Follow(Ask("3009 0 2"));
        // Of 32 opens and 31 captures, each allows 50 plain moves, and a chain takes one more request to end.
        for (int requests = 0; !m_isOver && !HasFailure(); ++requests) {
            ASSERT_LT(requests, 63 * 52);
            ExpectWholeSet();
            Follow(Ask(NextRequest()));
        }
    }

private:
    Side SideOf(int seat) const { return {m_Color[seat], App::g_Table.isSuperChariot}; }

    // An empty square, or one whose piece is not the seat's own, returns before any hint is set.
    // ReverseContinuousEat adds a second pass over the same hints.
    Hints HintsFor(int seat, DCPoint source) const {
        Hints hints;
        if (!m_Board[source] || !SideOf(seat).IsOwn(*m_Board[source])) return hints;
        DCAI::SetBoardState(m_Board, SideOf(seat), source, {}, 0, hints);
        if (App::g_Table.iMode == GameMode::ReverseContinuousEat) {
            DCAI::SetContinuousEatBoardState(m_Board, SideOf(seat), source, hints);
        }
        return hints;
    }

    /// Captures by hand now and then, and goes on with every chain; leaves all else to the computer player.
    QString NextRequest() {
        const int code = 3013 + int(App::g_Table.iMode);
        const bool isChain = m_ChainAt.has_value();
        if (isChain || YUtil::RandBool()) {
            for (const DCPoint source : kSquares) {
                // In a chain just the chaining piece may go on. DCPoint::Null matches no square,
                // so the request falls through to 3016, as it does when that piece has no capture.
                if (isChain && source != *m_ChainAt) continue;
                const Hints hints = HintsFor(m_iToken, source);
                // Hints run in the order of kSquares, so the index of the first capture found also
                // names its target square.
                const auto target = std::ranges::find(hints, BoardInfo::CanEat);
                if (target == hints.end()) continue;
                return QString("%1 %2 2 %3 %4")
                    .arg(code)
                    .arg(m_iToken)
                    .arg(source.ToString(), kSquares[target - hints.begin()].ToString());
            }
        }
        return QString(isChain ? "3016 %1" : "3023 %1").arg(m_iToken);
    }

    // An empty answer list fails here, as the game could not move on. Answers are taken in order,
    // since a play is checked against the token set before it.
    void Follow(const QStringList& answers) {
        ASSERT_FALSE(answers.isEmpty());
        for (const QString& answer : answers) {
            const QStringList fields = answer.split(' ');
            const auto number = [&](int index) { return fields[index].toInt(); };
            switch (AppInstruction(number(0))) {
                using enum AppInstruction;
                // Each square starts with an unknown face-down piece; its identity comes with the
                // Open that turns it.
                case GAME_BROADCAST_PIECEDATA: std::ranges::fill(m_Board, Piece()); break;
                case GAME_BROADCAST_DECIDECOLOR: m_Color = {number(1), number(2)}; break;
                case GAME_BROADCAST_TOKEN:
                    m_iToken = number(1);
                    m_ChainAt.reset();
                    break;
                case GAME_BROADCAST_PLAY: Apply(number(1), DCAction(number(2)), fields); break;
                case GAME_BROADCAST_CONTINUOUSEAT:
                case GAME_BROADCAST_REVERSEEAT:
                    // The optional is filled either way: Null still means a running chain, which
                    // NextRequest must close with 3016 before it sends ordinary requests.
                    m_ChainAt = fields.last() == "True" ? DCPoint::Parse(fields[4]) : DCPoint::Null;
                    break;
                case GAME_BROADCAST_SCORE:
                    EXPECT_EQ(number(6) + number(11), 0);
                    m_isOver = true;
                    break;
                default: break;
            }
        }
    }

    void Apply(int seat, DCAction action, const QStringList& fields) {
        SCOPED_TRACE(fields.join(' ').toStdString());
        const DCPoint source = ParseSquare(fields[3]).value();
        const DCPoint target = ParseSquare(fields[4]).value();
        EXPECT_EQ(seat, m_iToken);
        if (action == DCAction::Open) {
            EXPECT_FALSE(m_Board[source].value().IsFaceUp());
            m_Board[source] = ParsePiece(fields[7]).value();
        } else {
            // Must come before the board is moved, because the hints need the position in which
            // the action was chosen.
            EXPECT_EQ(HintsFor(seat, source)[target], action == DCAction::Eat ? BoardInfo::CanEat : BoardInfo::CanMove);
            m_Board = Moved(m_Board, source, target);
        }
    }

    // Board and hands together must hold Piece::kSetSize different IDs. A seat's lost pieces lie
    // in the other player's Hand, and their scores add up to what its Life has dropped by.
    void ExpectWholeSet() const {
        std::vector<int> ids;
        for (const DCPoint square : kSquares) {
            const std::optional<Piece>& piece = core.m_Board[square];
            ASSERT_EQ(piece.has_value(), m_Board[square].has_value());
            if (piece) ids.push_back(piece->ID);
        }
        for (const int seat : kSeats) {
            int losses = 0;
            for (const Piece& prisoner : core.GetPlayer(OtherSeat(seat)).Hand) {
                ids.push_back(prisoner.ID);
                losses += SideOf(seat).Score(prisoner);
            }
            EXPECT_EQ(core.GetPlayer(seat).Life, DCPlayer::MaxLife - losses);
        }
        std::ranges::sort(ids);
        ASSERT_EQ(std::ssize(ids), Piece::kSetSize);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    }

    Board m_Board;
    PerSeat<int> m_Color{};
    int m_iToken = 0;
    /// During a chain: the piece that may go on, or DCPoint::Null if the chain must end.
    std::optional<DCPoint> m_ChainAt;
    bool m_isOver = false;
};

using ArbitraryRequests = RefereeRig;

// Of six equal draws, one gives an odd value, one a number up to 255, two a square and two a
// number from 0 to 2, so some requests come close to valid ones.
QString ArbitraryField() {
    static const QStringList kOdd{"", "-1", "2", "3", "255", "2147483647", "-2147483648", "99999999999", "x", "\x1f"};
    switch (Random::Range(0, 6)) {
        case 0: return kOdd[Random::Range(0, int(kOdd.size()))];
        case 1: return QString::number(Random::Range(0, 256));
        case 2:
        case 3: return kSquares[Random::Range(0, kSquareCount)].ToString();
        default: return QString::number(Random::Range(0, 3));
    }
}

}  // namespace

TEST_F(SelfPlay, EndsAndKeepsTheRulesInEveryVariant) {
    constexpr int kGames = 4;
    for (const bool isBattle : {false, true}) {
        for (const bool isSuperChariot : {false, true}) {
            for (const int mode : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message()
                             << "battle " << isBattle << ", super chariot " << isSuperChariot << ", mode " << mode);
                App::g_isBattle = isBattle;
                App::g_Table.iMode = GameMode(mode);
                UMO::SetBool("PreferSuperChariot", isSuperChariot);
                // A new core makes the variant's first game open a session under the settings just
                // made; the later three ask for 3036 instead.
                core = {};
                for (int game = 0; game < kGames && !HasFailure(); ++game) PlayGame();
            }
        }
    }
    EXPECT_EQ(Purse(0) + Purse(kOpponent), 2 * kPurse);
    // Half of the 12 variants are battles, so 6 * 4 = 24 games go to these three counters together
    // and 24 to the battle counter.
    EXPECT_EQ(UMO::GetInt("SingleWinRound") + UMO::GetInt("SingleLoseRound") + UMO::GetInt("SingleDrawRound"),
              6 * kGames);
    EXPECT_EQ(UMO::GetInt("SingleBattleRound"), 6 * kGames);
}

TEST_F(ArbitraryRequests, NeverBreakTheReferee) {
    core.StartGameSession();
    for (int i = 0; i < 60000; ++i) {
        // Flips at 0, 5000, 10000 and so on, which gives each kind of game six stretches.
        if (i % 5000 == 0) App::g_isBattle = !App::g_isBattle;
        // Few games would get far on noise alone.
        if (core.TableState == DCCore::State::Score) Ask("3036 0 0");
        if (core.TableState == DCCore::State::DecideOffense && i % 10 == 0) Ask("3009 0 1");
        const int code = Random::Range(0, 10) == 0 ? Random::Range(3000, 3040) : Random::Range(3013, 3017);

        QStringList fields;
        for (int count = Random::Range(0, 6); count > 0; --count) fields += ArbitraryField();
        core.ProcessInstructions(code, fields.join(Separator::kField));
        UMOServer::InstructionPoolGame.clear();
    }
    EXPECT_GT(core.Round, 20) << "the requests should get somewhere";
    EXPECT_EQ(Purse(0) + Purse(kOpponent), 2 * kPurse);
}
