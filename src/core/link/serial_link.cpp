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

// The "?"s one handshake sent, and when the latest went out.
struct Asked {
    int count = 0;
    TimePoint lastAt{};
};

// After a handshake that sent "?" more than once, the unit may still be
// answering the others, and behind a USB adapter those "!"s come a batch
// late. The next command must not meet them (a late "!" taken as the store's
// first request sends slot 1 before the unit asked for it), so the line
// settles first: what arrives is dropped until the line has been quiet for
// two reply delays since the last "?" or byte. The count of "!"s is no
// guide: a unit may answer one "?" with "!!", or several "?" with one "!".
// A line that keeps sending (noise) is given up on after four such times.
HandshakeOutcome settleLine(Context& ctx, const Asked& asked) {
    const auto quiet = ctx.lineTiming.settleQuiet();
    if (asked.count <= 1 || quiet <= std::chrono::nanoseconds::zero())
        return HandshakeOutcome::Connected;
    TimePoint quietSince = asked.lastAt;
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
        ++asked.count;
        asked.lastAt = ctx.clock.now();
        for (;;) {
            ctx.pump.runPending();
            if (!ctx.port.isOpen()) return HandshakeOutcome::PortClosed;
            if (!turns.take()) {
                ClosePort(ctx);
                return HandshakeOutcome::TimedOut;
            }
            if (!resend.take()) break;  // "?" again; the turn budget runs on
            const std::optional<TimePoint> arrived = ctx.port.unseenInputSince();
            if (ctx.port.waiting() == 0) {
                waitBetweenTurns(ctx, {&turns, &resend});
                continue;
            }
            const std::string reply = ctx.port.readAll();
            if (!madeOfReadySignals(reply)) break;  // any other answer: "?" again
            // A lone "?" answered by a lone "!" shows how late answers come.
            if (asked.count == 1 && reply == kReady)
                ctx.lineTiming.replySeen(arrived.value_or(ctx.clock.now()) - asked.lastAt);
            return settleLine(ctx, asked);
        }
    }
}

RecordResult ReceiveRecord(Context& ctx, TurnBudget& budget) {
    for (;;) {
        ctx.pump.runPending();
        if (!budget.take()) {
            ClosePort(ctx);
            return {RecordOutcome::TimedOut, {}};
        }
        if (!ctx.port.isOpen()) return {RecordOutcome::PortClosed, {}};
        if (ctx.port.waiting() < kRecordLength) {
            waitBetweenTurns(ctx, {&budget});
            continue;
        }
        return {RecordOutcome::Received, ctx.port.read(kRecordLength)};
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
        if (madeOfReadySignals(ctx.port.readAll())) {
            ctx.state.ReadyReceived = true;
            return ReadyOutcome::Received;
        }
    }
}

}  // namespace quarvo
