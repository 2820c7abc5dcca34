#pragma once
// The link operations on the window's one serial port, and the frames and
// budgets of the unit's character protocol.
//
// Every wait is a loop of poll turns: each turn lets pending window events run
// once (ctx.pump.runPending()) and then makes the loop's tests, in the order
// the protocol fixes. A turn that finds nothing to take waits briefly for
// activity instead of spinning, and that wait is credited to the budgets
// running (see TurnBudget). The whole timing model, with a READ and a STORE
// sketched on the line: docs/timing-model.md.
//
// Outcomes travel as values. The link never shows a message: where a budget
// runs out it closes the port and reports TimedOut, and the calling operation
// shows its own timeout text once.

#include <string>

#include "core/context.h"
#include "core/link/turn_budget.h"

namespace quarvo {

// Frames.
inline const std::string kConnectRequest = "?";
inline const std::string kReady = "!";
inline const std::string kVersionRequest = "^";
inline const std::string kParametersRequest = ">";
inline const std::string kParametersFollow = "<";
inline const std::string kTerminatorRecord = "----------";

// Port set-up.
inline const std::string kLineSettings = "9600,N,8,1";

// Budgets, in poll turns.
inline constexpr long kHandshakeTurns = 400000;
inline constexpr long kResendTurns = 1000;      // version exchange and read transfer
inline constexpr long kStoreResendTurns = 300;  // store transfer
inline constexpr long kVersionTurns = 400000;   // version record and terminator together
inline constexpr long kReadTurns = 700000;      // 59 records and terminator together
inline constexpr long kReadyTurns = 400000;     // each wait for "!" during a store

// Every record the unit sends is this long; a reply to "?" or a ready signal
// is taken as soon as anything waits.
inline constexpr int kRecordLength = 10;

enum class OpenAttempts {
    UpToTwo,  // a second open when the first left the port closed
    Once,     // the store's reopen before its transfer
};

enum class HandshakeOutcome { Connected, PortClosed, TimedOut };

enum class RecordOutcome { Received, PortClosed, TimedOut };

struct RecordResult {
    RecordOutcome outcome = RecordOutcome::TimedOut;
    std::string text;  // the next kRecordLength characters the unit sent
};

// Closed port: set it up for ctx.state.PortNumber and open it (a second time
// if still closed and `attempts` allows). An open port is left as it is, with
// the settings it was opened with. Whether it opened shows in ctx.port.isOpen(),
// and why not in ctx.port.lastOpenError().
void OpenPort(Context& ctx, OpenAttempts attempts = OpenAttempts::UpToTwo);

// Closes the port if it is open.
void ClosePort(Context& ctx);

// Discards every character waiting.
void FlushInput(Context& ctx);

// Writes the bytes unchanged, nothing added.
void SendText(Context& ctx, const std::string& text);

// "?" until the unit answers "!". One budget of kHandshakeTurns covers every
// repetition; "?" is sent again after `resendTurns` turns without input (and
// never sooner than the line's reply delay allows, see LineTiming), and at
// once after any answer that is not made of "!" alone. The line is looked at
// before every resend, so no "?" follows an "!" that has come. A reply of
// several "!" is one "!": the others answered "?"s sent again while the
// first answer was on its way. An "!" stands alone: anything but "!" that
// follows it before the line falls quiet is noise, dropped, and "?" goes out
// again; noise never makes the handshake forget the "?"s it sent. The time
// from the latest "?" to the latest "!" teaches the line's reply delay.
// The input is flushed once at the start; `dropInputAfterFlush` (the store)
// also reads and drops what is waiting right after that flush. Connected
// means the line has settled too: when more than one "?" was unanswered, the
// line has been quiet for a resend interval, and before the store's "<" so
// long that no late "!" can still come (ahead of any other command's reply a
// late "!" is dropped, see ReceiveRecord); the store waits longer than an
// adapter's batch after a lone "!", so the second half of a unit's "!!" is
// never taken as its first request.
// TimedOut closes the port; PortClosed means it was found closed.
HandshakeOutcome Handshake(Context& ctx, long resendTurns, bool dropInputAfterFlush = false);

// Waits until kRecordLength characters are waiting and takes exactly those
// as the record, in whatever bursts they came: what follows them is the start
// of the next record and stays waiting. Nothing is flushed: the unit speaks
// only after a command, so all it sends after one belongs to the reply.
// `budget` is shared by all records of one sequence and carries over from
// call to call. TimedOut closes the port.
// `firstOfReply`: the first record after a command. Since no record starts
// with "!", any "!"s ahead of it are late answers to the handshake and are
// dropped.
RecordResult ReceiveRecord(Context& ctx, TurnBudget& budget, bool firstOfReply = false);

// Waits for the unit's "!" before a record of a store: sets
// ctx.state.ReadyTimedOut false at the start, then ReadyReceived true on input
// that holds an "!" (a stray byte may share the look with it), or
// ReadyTimedOut true when its kReadyTurns run out.
// Other input is dropped and the wait goes on. Never sets ReadyReceived false, sends
// nothing, flushes nothing, never closes the port.
// With `endWhenPortCloses` a turn that finds the port closed (a lost line is
// closed by the port itself) returns at once with neither flag set, instead
// of waiting out the budget on a dead line; without it the port is not tested.
// Returns what the flags say (PortClosed: neither is set).
enum class ReadyOutcome { Received, TimedOut, PortClosed };
ReadyOutcome WaitForReady(Context& ctx, bool endWhenPortCloses = false);

}  // namespace quarvo
