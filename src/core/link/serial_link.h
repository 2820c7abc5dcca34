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
inline constexpr int kReceiveBufferSize = 22;

// Budgets, in poll turns.
inline constexpr long kHandshakeTurns = 400000;
inline constexpr long kResendTurns = 1000;      // version exchange and read transfer
inline constexpr long kStoreResendTurns = 300;  // store transfer
inline constexpr long kVersionTurns = 400000;   // version record and terminator together
inline constexpr long kReadTurns = 700000;      // 59 records and terminator together
inline constexpr long kReadyTurns = 400000;     // each wait for "!" during a store

// Waiting counts at which input is taken.
inline constexpr int kRecordThreshold = 10;

enum class OpenAttempts {
    UpToTwo,  // a second open when the first left the port closed
    Once,     // the store's reopen before its transfer
};

enum class HandshakeOutcome { Connected, PortClosed, TimedOut };

enum class RecordOutcome { Received, PortClosed, TimedOut };

struct RecordResult {
    RecordOutcome outcome = RecordOutcome::TimedOut;
    std::string text;  // every character waiting when the record was taken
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

// "?" until the whole input taken at once is exactly "!". One budget of
// kHandshakeTurns covers every repetition; "?" is sent again after
// `resendTurns` turns without input and at once after any other answer.
// The input is flushed once at the start; `dropInputAfterFlush` (the store)
// also reads and drops what is waiting right after that flush.
// TimedOut closes the port; PortClosed means it was found closed.
HandshakeOutcome Handshake(Context& ctx, long resendTurns, bool dropInputAfterFlush = false);

// Flushes the input, then waits until kRecordThreshold or more characters are
// waiting and takes them all as the record. `budget` is shared by all records
// of one sequence and carries over from call to call. TimedOut closes the port.
RecordResult ReceiveRecord(Context& ctx, TurnBudget& budget);

// Waits for the unit's "!" before a record of a store: sets
// ctx.state.ReadyTimedOut false at the start, then ReadyReceived true on input
// of exactly "!", or ReadyTimedOut true when its kReadyTurns run out. Other
// input is dropped and the wait goes on. Never sets ReadyReceived false, sends
// nothing, flushes nothing, never closes the port.
// With `endWhenPortCloses` a turn that finds the port closed (a lost line is
// closed by the port itself) returns at once with neither flag set, instead
// of waiting out the budget on a dead line; without it the port is not tested.
// Returns what the flags say (PortClosed: neither is set).
enum class ReadyOutcome { Received, TimedOut, PortClosed };
ReadyOutcome WaitForReady(Context& ctx, bool endWhenPortCloses = false);

}  // namespace quarvo
