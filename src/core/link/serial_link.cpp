#include "core/link/serial_link.h"

#include <algorithm>
#include <initializer_list>

namespace quarvo {

namespace {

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

}  // namespace

void OpenPort(Context& ctx, OpenAttempts attempts) {
    if (!ctx.port.isOpen()) {
        ctx.port.setPortNumber(ctx.state.PortNumber);
        ctx.port.setSettings(kLineSettings);
        ctx.port.setReceiveBufferSize(kReceiveBufferSize);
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

    for (;;) {
        TurnBudget resend(resendTurns, ctx.clock, ctx.turnFloor);
        SendText(ctx, kConnectRequest);
        for (;;) {
            ctx.pump.runPending();
            if (!ctx.port.isOpen()) return HandshakeOutcome::PortClosed;
            if (!turns.take()) {
                ClosePort(ctx);
                return HandshakeOutcome::TimedOut;
            }
            if (!resend.take()) break;  // "?" again; the turn budget runs on
            if (ctx.port.waiting() == 0) {
                waitBetweenTurns(ctx, {&turns, &resend});
                continue;
            }
            if (ctx.port.readAll() == kReady) return HandshakeOutcome::Connected;
            break;  // any other answer, "!!" included: "?" again
        }
    }
}

RecordResult ReceiveRecord(Context& ctx, TurnBudget& budget) {
    FlushInput(ctx);
    for (;;) {
        ctx.pump.runPending();
        if (!budget.take()) {
            ClosePort(ctx);
            return {RecordOutcome::TimedOut, {}};
        }
        if (!ctx.port.isOpen()) return {RecordOutcome::PortClosed, {}};
        if (ctx.port.waiting() < kRecordThreshold) {
            waitBetweenTurns(ctx, {&budget});
            continue;
        }
        return {RecordOutcome::Received, ctx.port.readAll()};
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
        if (ctx.port.readAll() == kReady) {
            ctx.state.ReadyReceived = true;
            return ReadyOutcome::Received;
        }
    }
}

}  // namespace quarvo
