/*
 * Implements the series front end for the Facility window. The series code calls these methods,
 * and every wait pumps the window's events until a flag set by a button (stop_, next_, choice_) or
 * an answer ends it. reset must run before each series: it rebuilds seriesCtx_, which context()
 * dereferences, with SeriesDialogs in place of the window's dialogs.
 */
#include "ui/facility_window/window_series.h"

#include <memory>

#include "core/device/installation_log_offer.h"
#include "core/device/port_open_message.h"
#include "files/history/window_backup.h"
#include "files/install_log/green_area_log.h"
#include "qt_platform/device_description.h"
#include "quarvo_version.h"

namespace quarvo::ui {

using series::AfterFailure;
using series::Presence;

namespace {

// No wait sleeps longer than this, so the flags are checked at least every 200 ms even when
// nothing happens.
constexpr std::chrono::milliseconds kLongestQuiet{200};  // a Stop or Next is seen within

}  // namespace

WindowSeries::WindowSeries(Context& ctx, WindowSeriesHooks hooks)
    : ctx_(ctx), dialogs_(ctx.dialogs), seriesCtx_(ctx), tracing_(ctx), hooks_(std::move(hooks)) {}

void WindowSeries::reset(bool storeWithoutAsking) {
    stop_ = false;
    next_ = false;
    choice_.reset();
    dialogs_.startSeries(storeWithoutAsking);
    // Every member comes from the window's context except dialogs, so each question of the series
    // passes through dialogs_.
    seriesCtx_.emplace(Context{ctx_.state, ctx_.controls, dialogs_, ctx_.port, ctx_.pump,
                               ctx_.clock, ctx_.turnFloor, ctx_.lineTiming, ctx_.frontEnd});
}

void WindowSeries::waitUntil(const std::function<bool()>& done) {
    while (!done() && !stop_) {
        ctx_.pump.runPending();
        // Checking again after runPending lets a flag set by a handled event end the loop without
        // another quiet wait.
        if (done() || stop_) break;
        ctx_.pump.waitForActivity(kLongestQuiet);
    }
}

Presence WindowSeries::waitForConnection() {
    // Next is cleared first, so a press meant for an earlier unit does not count for this one.
    next_ = false;
    for (;;) {
        if (stop_) return Presence::Stopped;
        if (next_) return Presence::Answers;  // the installer says it is connected
        if (!autoDetect_) {
            // With auto-detect off, only Next (or turning auto-detect back on) moves on; the loop
            // then checks every flag again.
            waitUntil([this] { return next_ || autoDetect_; });
            continue;
        }
        const Presence presence =
            series::waitForUnit(context(), [this] { return stop_ || next_ || !autoDetect_; });
        if (presence == Presence::PortUnusable)  // in use by another program, no permission
            ctx_.dialogs.message(portOpenMessage(ctx_.state.PortNumber, ctx_.port.lastOpenError()));
        if (presence == Presence::Answers || presence == Presence::PortUnusable) return presence;
    }
}

std::filesystem::path WindowSeries::keepBackup(BackupKind kind) {
    const BackupResult kept = backUpUnit(context(), kind);  // a failure is said in its box
    // An empty path means no backup was kept.
    return kept.result.ok() ? kept.file : std::filesystem::path();
}

OperationOutcome WindowSeries::offerInstallationLog(Context& done) {
    return askForInstallationLog(done, [](const Controls& green) {
        return logGreenArea(green);
    });  // its question, as after a STORE by hand
}

AfterFailure WindowSeries::askAfterFailure(const RoomEntry& entry, const std::string& reason) {
    choice_.reset();
    // The buttons are offered for the wait and taken away after it. If a Stop ended the wait with
    // no choice made, Stop is returned.
    hooks_.offerChoice(entry, reason, true);
    waitUntil([this] { return choice_.has_value(); });
    hooks_.offerChoice(entry, reason, false);
    return choice_.value_or(AfterFailure::Stop);
}

series::StoreAnyway WindowSeries::askStoreAnyway(const series::SeriesEvent& event) {
    // Shared with the question, which may be answered after a Stop ended the wait.
    auto answer = std::make_shared<std::optional<series::StoreAnyway>>();
    hooks_.askStoreAnyway(event, [answer](series::StoreAnyway given) { *answer = given; });
    waitUntil([&answer] { return answer->has_value(); });
    return answer->value_or(series::StoreAnyway::No);
}

series::LineUsed WindowSeries::lineUsed() {
    const int com = ctx_.state.PortNumber;
    // For example, a PortNumber of 3 names the line "COM3".
    return {"COM" + std::to_string(com), qt_platform::deviceWithAdapter(com),
            std::string("Quarvo ") + QUARVO_VERSION};
}

}  // namespace quarvo::ui
