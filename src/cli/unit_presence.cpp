#include "cli/unit_presence.h"

#include <thread>

#include "cli/interruption.h"
#include "core/link/serial_link.h"

namespace quarvo::cli {

namespace {

using Clock = std::chrono::steady_clock;

// Waits out what is left of `wait` since `start`, in the event loop.
void restOf(Context& ctx, Clock::time_point start, std::chrono::milliseconds wait) {
    for (auto now = Clock::now(); now - start < wait && !StopRequested(); now = Clock::now())
        ctx.pump.waitForActivity(wait - (now - start));
}

}  // namespace

bool UnitAnswers(Context& ctx, std::chrono::milliseconds wait) {
    const Clock::time_point start = Clock::now();
    OpenPort(ctx, OpenAttempts::Once);
    if (!ctx.port.isOpen()) {
        // Nothing to ask; a missing link makes no event to wake on.
        std::this_thread::sleep_for(wait);
        return false;
    }
    ctx.port.discardInput();
    ctx.port.write("?");
    while (Clock::now() - start < wait && !StopRequested()) {
        ctx.pump.runPending();
        if (!ctx.port.isOpen()) return false;  // the line died: no unit
        if (ctx.port.waiting() > 0 && ctx.port.readAll().find('!') != std::string::npos)
            return true;
        ctx.pump.waitForActivity(wait - (Clock::now() - start));
    }
    // Closed, so the next ask opens COMn afresh: it may stand for another
    // device by then (a new adapter, another simulated unit).
    ClosePort(ctx);
    return false;
}

bool WaitForUnit(Context& ctx) {
    while (!StopRequested()) {
        if (UnitAnswers(ctx)) return true;
    }
    return false;
}

void WaitUntilUnitGone(Context& ctx) {
    (void)ctx.port.takeLineLoss();
    while (!StopRequested()) {
        const Clock::time_point start = Clock::now();
        if (!UnitAnswers(ctx)) return;
        restOf(ctx, start, kPresenceInterval);
        // A line that died between two asks went with the unit (adapter or
        // simulated unit gone); asking again would open COMn afresh and could
        // reach the next unit already plugged in.
        if (!ctx.port.isOpen() || ctx.port.takeLineLoss()) return;
    }
}

}  // namespace quarvo::cli
