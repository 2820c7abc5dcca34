#include "series/unit_presence.h"

#include "core/link/serial_link.h"

namespace quarvo::series {

namespace {

using Clock = std::chrono::steady_clock;

// Waits out what is left of `wait` since `start`, in the event loop.
void restOf(Context& ctx, const StopCheck& stop, Clock::time_point start,
            std::chrono::milliseconds wait) {
    for (auto now = Clock::now(); now - start < wait && !stop(); now = Clock::now())
        ctx.pump.waitForActivity(wait - (now - start));
}

}  // namespace

bool refusedForGood(const PortOpenError& error) {
    return error.kind == PortOpenError::Kind::Busy ||
           error.kind == PortOpenError::Kind::PermissionDenied;
}

Presence askForUnit(Context& ctx, const StopCheck& stop, std::chrono::milliseconds wait) {
    const Clock::time_point start = Clock::now();
    OpenPort(ctx, OpenAttempts::Once);
    if (!ctx.port.isOpen()) {
        if (refusedForGood(ctx.port.lastOpenError())) return Presence::PortUnusable;
        // Nothing to ask; the window's events still run meanwhile (Stop, a
        // close), and a missing link makes no event to end the wait early.
        restOf(ctx, stop, start, wait);
        return stop() ? Presence::Stopped : Presence::NoAnswer;
    }
    ctx.port.discardInput();
    ctx.port.write(kConnectRequest);
    while (Clock::now() - start < wait && !stop()) {
        ctx.pump.runPending();
        if (!ctx.port.isOpen()) return Presence::NoAnswer;  // the line died: no unit
        if (ctx.port.waiting() > 0 && ctx.port.readAll().find(kReady) != std::string::npos)
            return Presence::Answers;
        ctx.pump.waitForActivity(wait - (Clock::now() - start));
    }
    // Closed, so the next ask opens COMn afresh: it may stand for another
    // device by then (a new adapter, another simulated unit).
    ClosePort(ctx);
    return stop() ? Presence::Stopped : Presence::NoAnswer;
}

Presence waitForUnit(Context& ctx, const StopCheck& stop) {
    int refusedInARow = 0;
    for (;;) {
        const Clock::time_point start = Clock::now();
        const Presence presence = askForUnit(ctx, stop);
        if (presence == Presence::PortUnusable) {
            // Another program may hold the port for a moment only (a port
            // list, a probe): a port refused for good is refused ask after ask.
            if (++refusedInARow >= kRefusalsForUnusable) return presence;
            restOf(ctx, stop, start, kPresenceInterval);
            continue;
        }
        refusedInARow = 0;
        if (presence != Presence::NoAnswer) return presence;
    }
}

void waitUntilUnitGone(Context& ctx, const StopCheck& stop) {
    (void)ctx.port.takeLineLoss();
    int unanswered = 0;
    while (unanswered < kUnansweredAsksForGone && !stop()) {
        const Clock::time_point start = Clock::now();
        if (askForUnit(ctx, stop) == Presence::Answers) {
            unanswered = 0;
            restOf(ctx, stop, start, kPresenceInterval);
        } else {
            ++unanswered;
        }
        // A line that died went with the unit (adapter or simulated unit
        // gone); asking again would open COMn afresh and could reach the next
        // unit already plugged in.
        if (ctx.port.takeLineLoss()) return;
    }
}

}  // namespace quarvo::series
