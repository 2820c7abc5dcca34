#include "core/link/serial_link.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace quarvo {

namespace {

using TimePoint = std::chrono::steady_clock::time_point;

// A turn that found nothing to take waits for activity instead of spinning:
// not at all when unseen input waits or a running budget is spent, at most
// the time the budgets still stand for, credited with no more than was asked
// and no later than input arrived. Why each: docs/timing-model.md, "Waiting
// between turns: credit and wake-up".
void waitBetweenTurns(Context& ctx, std::initializer_list<TurnBudget*> running) {
    if (ctx.port.unseenInputSince()) return;
    for (const TurnBudget* budget : running)
        if (budget->spent()) return;
    std::chrono::nanoseconds asked = kIdleWait;
    for (const TurnBudget* budget : running) asked = std::min(asked, budget->timeLeft());
    asked = std::max<std::chrono::nanoseconds>(asked, kShortestWait);

    const auto start = ctx.clock.now();
    std::chrono::nanoseconds credited = std::min(ctx.pump.waitForActivity(asked), asked);
    if (const auto arrived = ctx.port.unseenInputSince())
        credited = std::clamp<std::chrono::nanoseconds>(*arrived - start, {}, credited);
    for (TurnBudget* budget : running) budget->creditWait(credited);
}

bool madeOfReadySignals(const std::string& reply) {
    return !reply.empty() && reply.find_first_not_of(kReady) == std::string::npos;
}

bool holdsReadySignal(const std::string& reply) {
    return reply.find(kReady) != std::string::npos;
}

// The "?"s sent since the unit last answered anything, and when the first
// and the latest of them went out.
struct Asked {
    int unanswered = 0;
    TimePoint firstAt{};
    TimePoint lastAt{};

    void sent(TimePoint at) {
        if (unanswered++ == 0) firstAt = at;
        lastAt = at;
    }
};

// A unit that answers "?" with "!!" puts the second "!" on the line a
// character time after the first, and a look may come between them. In a
// store that "!" would pass for the unit's first request, so the store waits
// this long for quiet even after a lone "?": the second character, a 1 ms
// adapter batch and the unit's own jitter.
constexpr std::chrono::milliseconds kTwinReadyQuiet{5};

// After a handshake whose answer came with more than one "?" unanswered, the
// unit may still be answering the others, and on a slow link those "!"s come
// late. The next command must not meet them (a late "!" taken as the store's
// first request sends slot 1 before the unit asked for it), so the line
// settles first: what arrives is dropped until the line has been quiet for
// two reply delays since the last "?" or byte. The count of "!"s is no
// guide: a unit may answer one "?" with "!!", or several "?" with one "!".
// A line that keeps sending (noise) is given up on after four such times.
HandshakeOutcome settleLine(Context& ctx, const Asked& asked, bool forStore) {
    std::chrono::nanoseconds quiet = ctx.lineTiming.settleQuiet();
    if (asked.unanswered <= 1)
        quiet = forStore ? std::min<std::chrono::nanoseconds>(quiet, kTwinReadyQuiet)
                         : std::chrono::nanoseconds::zero();
    if (quiet <= std::chrono::nanoseconds::zero()) return HandshakeOutcome::Connected;
    TimePoint quietSince = asked.unanswered <= 1 ? ctx.clock.now() : asked.lastAt;
    const TimePoint givenUpAt = ctx.clock.now() + 4 * quiet;
    for (;;) {
        ctx.pump.runPending();
        if (!ctx.port.isOpen()) return HandshakeOutcome::PortClosed;
        if (ctx.port.waiting() > 0) {
            (void)ctx.port.readAll();
            quietSince = ctx.clock.now();
        }
        const TimePoint now = ctx.clock.now();
        if (now - quietSince >= quiet || now >= givenUpAt) return HandshakeOutcome::Connected;
        if (ctx.port.unseenInputSince()) continue;
        const auto left = std::min(quietSince + quiet, givenUpAt) - now;
        ctx.pump.waitForActivity(
            std::clamp<std::chrono::nanoseconds>(left, kShortestWait, kIdleWait));
    }
}

}  // namespace

void OpenPort(Context& ctx, OpenAttempts attempts) {
    if (!ctx.port.isOpen()) {
        ctx.port.setPortNumber(ctx.state.PortNumber);
        ctx.port.setSettings(kLineSettings);
        ctx.port.open();
    }
    if (attempts == OpenAttempts::UpToTwo && !ctx.port.isOpen()) ctx.port.open();
}

void ClosePort(Context& ctx) {
    if (ctx.port.isOpen()) ctx.port.close();
}

void FlushInput(Context& ctx) {
    ctx.port.discardInput();
}

void SendText(Context& ctx, const std::string& text) {
    ctx.port.write(text);
}

HandshakeOutcome Handshake(Context& ctx, long resendTurns, bool dropInputAfterFlush) {
    TurnBudget turns(kHandshakeTurns, ctx.clock, ctx.turnFloor);
    FlushInput(ctx);
    if (dropInputAfterFlush) (void)ctx.port.readAll();

    Asked asked;
    for (;;) {
        TurnBudget resend(resendTurns, ctx.clock, ctx.turnFloor, ctx.lineTiming.resendAfter());
        SendText(ctx, kConnectRequest);
        asked.sent(ctx.clock.now());
        for (;;) {
            ctx.pump.runPending();
            if (!ctx.port.isOpen()) return HandshakeOutcome::PortClosed;
            if (!turns.take()) {
                ClosePort(ctx);
                return HandshakeOutcome::TimedOut;
            }
            // The line is looked at before "?" goes out again: an answer
            // that came just as the resend budget ran out is still taken.
            const bool resendDue = !resend.take();
            const std::optional<TimePoint> arrived = ctx.port.unseenInputSince();
            if (ctx.port.waiting() == 0) {
                if (resendDue) break;
                waitBetweenTurns(ctx, {&turns, &resend});
                continue;
            }
            const std::string reply = ctx.port.readAll();
            if (!madeOfReadySignals(reply)) {  // any other answer: "?" again
                asked = {};
                break;
            }
            ctx.lineTiming.replySeen(arrived.value_or(ctx.clock.now()) - asked.firstAt);
            return settleLine(ctx, asked, dropInputAfterFlush);
        }
    }
}

RecordResult ReceiveRecord(Context& ctx, TurnBudget& budget, bool firstOfReply) {
    std::string record;
    for (;;) {
        ctx.pump.runPending();
        if (!budget.take()) {
            ClosePort(ctx);
            return {RecordOutcome::TimedOut, {}};
        }
        if (!ctx.port.isOpen()) return {RecordOutcome::PortClosed, {}};
        // No record starts with "!": any ahead of the reply's first record
        // answered a "?" of the handshake late.
        if (firstOfReply && record.empty()) {
            while (record.empty() && ctx.port.waiting() > 0) {
                std::string head = ctx.port.read(1);
                if (head != kReady) record = std::move(head);
            }
            if (record.empty()) {
                waitBetweenTurns(ctx, {&budget});
                continue;
            }
        }
        const auto missing = kRecordLength - static_cast<int>(record.size());
        if (ctx.port.waiting() < missing) {
            waitBetweenTurns(ctx, {&budget});
            continue;
        }
        record += ctx.port.read(static_cast<std::size_t>(missing));
        return {RecordOutcome::Received, std::move(record)};
    }
}

ReadyOutcome WaitForReady(Context& ctx, bool endWhenPortCloses) {
    ctx.state.ReadyTimedOut = false;
    TurnBudget budget(kReadyTurns, ctx.clock, ctx.turnFloor);
    for (;;) {
        ctx.pump.runPending();
        if (endWhenPortCloses && !ctx.port.isOpen()) return ReadyOutcome::PortClosed;
        if (!budget.take()) {
            ctx.state.ReadyTimedOut = true;
            return ReadyOutcome::TimedOut;
        }
        if (ctx.port.waiting() == 0) {
            waitBetweenTurns(ctx, {&budget});
            continue;
        }
        // A stray byte on the line may share a look with the unit's "!".
        if (holdsReadySignal(ctx.port.readAll())) {
            ctx.state.ReadyReceived = true;
            return ReadyOutcome::Received;
        }
    }
}

}  // namespace quarvo
