#pragma once

#include <QList>

#include "platform/link/instruction_reader.h"
#include "shell/session_data.h"

// The lobby's longer payloads. Each reader throws MalformedInstruction.

/// A table's look, 1 to 5: the first of the allowed bets 1 to 4 that reaches `bet`.
int EvalTableStyle(int bet, const QList<int>& allowedBets);

/// The items that are 0 or more, in their order.
QList<int> ReadBets(const InsFields& list);

SessionData ReadSession(const InsFields& record, const QList<int>& allowedBets);

/// The tables 1 to `count`, empty but for those that `records` describe.
QList<SessionData> ReadSessions(int count, const InsFields& records, const QList<int>& allowedBets);

/// The table of an accepted join result.
MySession ReadOwnTable(const InsFields& result, const QList<int>& allowedBets);
