/*
 * Turns the lobby's numbered fields into session records. The listing and the join result place
 * the same values differently, the bet being field 9 in one and field 11 in the other, so
 * ReadSession and ReadOwnTable must be changed separately. Both finish with the style, which is
 * computed from the bet and the allowed bets, so callers need the bets first.
 */
#include "shell/lobby/session_fields.h"

#include "foundation/util/numbers.h"
#include "platform/player/avatars.h"

namespace {

/// A missing entry counts as 0.
PerSeat<int> ReadPerSeat(const InsFields& list) {
    PerSeat<int> values{};
    // Entries beyond the number of seats are ignored.
    for (int seat = 0; seat < std::min(list.Count(), kSeatCount); ++seat) values[seat] = list.Int(seat);
    return values;
}

}  // namespace

int EvalTableStyle(int bet, const QList<int>& allowedBets) {
    constexpr int kRichestStyle = 5;
    // With bets 0, 100, 500, 1000 and 5000, a bet of 500 gives style 2, 3000 gives 4 and 9000
    // gives 5. Entry 0 is never compared, and a list that is too short ends in style 5.
    for (int style = 1; style < kRichestStyle && style < allowedBets.size(); ++style) {
        if (allowedBets[style] >= bet) return style;
    }
    return kRichestStyle;
}

QList<int> ReadBets(const InsFields& list) {
    QList<int> bets;
    for (const QString& item : list) {
        // A dropped item moves the later ones forward: 0, -1, 200 becomes 0, 200, and positions in
        // the dropdown and in the style count follow the shorter list.
        if (const int bet = YUtil::StrToI(item); bet >= 0) bets += bet;
    }
    return bets;
}

SessionData ReadSession(const InsFields& record, const QList<int>& allowedBets) {
    SessionData session(record.Int(0));
    session.iIPLevel = record.Int(2);
    session.iAID = {record.Int(3), record.Int(4)};
    session.iTableHolder = record.Int(5);
    session.TableState = static_cast<ChessGameTable::State>(record.Int(6));
    session.iRound = record.Int(7);
    session.iRoundLimit = record.Int(8);
    session.iBet = record.Int(9);
    session.iSpeed = record.Int(10);
    session.iMode = static_cast<GameMode>(record.Int(11));
    session.isStarted = record.Bool(12);
    session.isLocked = record.Bool(13);
    session.isObservable = record.Bool(14);
    session.isSuperChariot = record.Bool(15);
    session.isShowPrisoner = record.Bool(16);
    session.strPW = record.Text(17);
    session.strNote = record.Text(18);
    session.iTableStyle = EvalTableStyle(session.iBet, allowedBets);
    return session;
}

QList<SessionData> ReadSessions(int count, const InsFields& records, const QList<int>& allowedBets) {
    QList<SessionData> sessions;
    sessions.reserve(count);
    for (int tid = 1; tid <= count; ++tid) sessions.emplaceBack(tid);

    for (const QString& text : records) {
        const auto record = InsFields::Record(text);
        // A record without fields gets number 0 and is skipped like any other number outside 1 to
        // `count`. If two records name the same table, the later one stays.
        const int tid = record.Count() > 0 ? record.Int(0) : 0;
        if (tid >= 1 && tid <= count) sessions[tid - 1] = ReadSession(record, allowedBets);
    }
    return sessions;
}

// Fields 12 and 20 to 31, the bets and the table's limits, are left to AppLobbyContent, which
// reads them from the same result.
MySession ReadOwnTable(const InsFields& result, const QList<int>& allowedBets) {
    MySession table(result.Int(4));
    table.TableState = static_cast<ChessGameTable::State>(result.Int(5));
    table.iCurrentPlayerNum = result.Int(6);
    table.iCurrentObserverNum = result.Int(7);
    table.iTableHolder = result.Int(8);
    table.iAID = ReadPerSeat(result.List(9));
    std::ranges::transform(ReadPerSeat(result.List(10)), table.iRole.begin(), UMO::EnsureRoleID);
    table.iBet = result.Int(11);
    table.iSpeed = result.Int(13);
    table.iRoundLimit = result.Int(14);
    table.iMode = result.Enum(15, GameMode::ReverseContinuousEat);
    table.iIPLevel = result.Int(16);
    table.isObservable = result.Bool(17);
    table.isSuperChariot = result.Bool(18);
    table.isShowPrisoner = result.Bool(19);
    table.strPW = result.Text(32);
    table.strNote = result.Text(33);
    table.iTableStyle = EvalTableStyle(table.iBet, allowedBets);
    return table;
}
