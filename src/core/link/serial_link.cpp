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

// The "?"s sent in this handshake, and when the latest of them went out.
struct Asked {
    int unanswered = 0;
    TimePoint lastAt{};

    void sent(TimePoint at) {
        ++unanswered;
        lastAt = at;
    }
};

enum class Settled { Connected, PortClosed, Noise };

// After the unit's "!" the line must fall quiet before the next command:
// anything but "!" that follows is noise, and the handshake asks again.
// A quiet of a character time and a margin after a lone answer (the store
// waits longer than an adapter's batch, so the late half of a unit's "!!"
// is never its first request). When more than one "?" was unanswered, the
// unit may still be answering the later ones: their "!"s are dropped until
// the line has been quiet since the last of them for a resend interval
// (before the store's "<", for as long as any late answer can take) and the
// quiet above. The latest "!" answers the latest "?", and the time between
// them is what the line teaches: a "?" the unit ignored is no delay. A wait
// shorter than any late answer can take teaches only a longer delay.
// A line that keeps sending "!" is taken as settled after four such times.
Settled settleLine(Context& ctx, const Asked& asked, TimePoint answeredAt, bool forStore) {
    using std::chrono::nanoseconds;
    const LineTiming& timing = ctx.lineTiming;
    const nanoseconds alone = timing.readyAloneQuiet(forStore);
    const nanoseconds lateQuiet = timing.lateAnswersQuiet(forStore);
    const bool several = asked.unanswered > 1;
    const nanoseconds quiet = several ? lateQuiet + alone : alone;
    const bool waitsOutEveryAnswer = !several || lateQuiet >= LineTiming::kLateAnswersWaitedOut;
    TimePoint lastReady = answeredAt;
    auto learn = [&] {
        const nanoseconds delay = lastReady - asked.lastAt;
        if (waitsOutEveryAnswer)
            ctx.lineTiming.replySeen(delay);
        else
            ctx.lineTiming.laterReplySeen(delay);
    };
    if (quiet <= nanoseconds::zero()) {
        learn();
        return Settled::Connected;
    }
    TimePoint quietSince = answeredAt;
    const TimePoint givenUpAt = ctx.clock.now() + 4 * quiet;
    for (;;) {
        ctx.pump.runPending();
        if (!ctx.port.isOpen()) return Settled::PortClosed;
        if (ctx.port.waiting() > 0) {
            const std::optional<TimePoint> arrived = ctx.port.unseenInputSince();
            if (!madeOfReadySignals(ctx.port.readAll())) return Settled::Noise;
            quietSince = arrived.value_or(ctx.clock.now());
            if (several) lastReady = quietSince;  // a later "?" answered
        }
        const TimePoint now = ctx.clock.now();
        if (now - quietSince >= quiet || now >= givenUpAt) {
            learn();
            return Settled::Connected;
        }
        if (ctx.port.unseenInputSince()) continue;
        const auto left = std::min(quietSince + quiet, givenUpAt) - now;
        ctx.pump.waitForActivity(std::clamp<nanoseconds>(left, kShortestWait, kIdleWait));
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
            // Anything but "!" is noise: "?" again, and the "?"s already
            // sent stay counted, since their answers may still come.
            if (!madeOfReadySignals(ctx.port.readAll())) break;
            const Settled settled =
                settleLine(ctx, asked, arrived.value_or(ctx.clock.now()), dropInputAfterFlush);
            if (settled == Settled::Connected) return HandshakeOutcome::Connected;
            if (settled == Settled::PortClosed) return HandshakeOutcome::PortClosed;
            break;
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
