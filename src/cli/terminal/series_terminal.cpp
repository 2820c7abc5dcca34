/*
 * Drives a series from the terminal. TerminalSeries answers the series' prompts through the
 * session's dialogs and stdin, and writes results to stdout. transferStarts and transferEnded
 * surround each unit's transfer. They set and then clear the Ctrl+C line and the status prefix, so
 * Ctrl+C exits during a transfer and only raises the stop flag otherwise. Stop requests are read
 * from that flag.
 */
#include "cli/terminal/series_terminal.h"

#include <cstdio>
#include <optional>

#include "cli/terminal/interruption.h"
#include "core/device/installation_log_offer.h"
#include "files/install_log/green_area_log.h"
#include "qt_platform/device_description.h"
#include "quarvo_version.h"

namespace quarvo::cli {

using series::AfterFailure;
using series::Presence;

// Results go to standard output, as the series' summary does.
void TerminalSeries::result(const std::string& line) {
    // A newline is added to the line, and stdout is flushed so each result appears as soon as it
    // is known.
    const std::string text = line + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

bool TerminalSeries::stopRequested() {
    return stopWasRequested();
}

Presence TerminalSeries::waitForConnection() {
    if (command_.autoConnect) {
        for (;;) {
            // The stop predicate lets Ctrl+C end the wait for a unit.
            const Presence presence =
                series::waitForUnit(session_.context(), [] { return stopWasRequested(); });
            // Said with the probe `quarvo-cli ports` uses; a port that can be
            // used again by then (or is only missing) is waited on.
            if (presence != Presence::PortUnusable || !session_.portUsableOrAwaited())
                return presence;
        }
    }
    session_.dialogs().note("Press Enter when it is connected.");
    // Anything typed before Enter is discarded. End of input or a stop request ends the wait as
    // Stopped.
    for (int c = std::fgetc(stdin); c != '\n'; c = std::fgetc(stdin))
        if (c == EOF || stopWasRequested()) return Presence::Stopped;
    // A stop requested before the newline was read still keeps the unit from being programmed.
    return stopWasRequested() ? Presence::Stopped : Presence::Answers;
}

OperationOutcome TerminalSeries::traced(const std::string& operation,
                                        const std::function<OperationOutcome()>& run) {
    const OperationOutcome outcome = session_.traced(operation, run);
    // The status line is finished after every traced operation, as the store command does after
    // READ.
    session_.statusLine().finishLine();
    return outcome;
}

OperationOutcome TerminalSeries::offerInstallationLog(Context& done) {
    // Without --log, the result is done without any question.
    if (!command_.log) return OperationOutcome::done();
    // The Consent lasts only until this function returns.
    TerminalDialogs::Consent asked(session_.dialogs(), kInstallLogQuestion);  // --log asked for it
    return askForInstallationLog(done, [](const Controls& green) { return logGreenArea(green); });
}

AfterFailure TerminalSeries::askAfterFailure(const RoomEntry& entry, const std::string& reason) {
    session_.dialogs().note("Room " + entry.room + " failed: " + reason);
    for (;;) {
        const std::optional<std::string> reply =
            session_.dialogs().askLine("Retry, skip this room or stop? [r/s/t] ");
        // End of input or a stop request counts as Stop.
        if (!reply || stopWasRequested()) return AfterFailure::Stop;
        const std::size_t at = reply->find_first_not_of(" \t");
        // A blank reply asks again, as does any letter other than r, s or t in the switch below.
        if (at == std::string::npos) continue;
        switch ((*reply)[at]) {
            case 'r':
                return AfterFailure::Retry;
            case 's':
                return AfterFailure::Skip;
            case 't':
                return AfterFailure::Stop;
            default:
                break;
        }
    }
}

// Said after the unit's line ("This unit was programmed for ..."); --yes
// agrees to both, and without a terminal nobody does.
series::StoreAnyway TerminalSeries::askStoreAnyway(const series::SeriesEvent& event) {
    TerminalDialogs& dialogs = session_.dialogs();
    // The second question comes only after a Yes. For example, Yes then No gives ThisUnit, and a
    // first No gives No.
    if (dialogs.ask("Store it as room " + event.room + " anyway?", kAppTitle, Answer::No) !=
        Answer::Yes)
        return series::StoreAnyway::No;
    const Answer every = dialogs.ask(
        "Store every unit of this series that was programmed elsewhere without asking again?",
        kAppTitle, Answer::No);
    return every == Answer::Yes ? series::StoreAnyway::EveryUnit : series::StoreAnyway::ThisUnit;
}

series::LineUsed TerminalSeries::lineUsed() {
    // The port name is always "COM" plus the number, so port 3 gives "COM3".
    const int com = session_.state().PortNumber;
    return {"COM" + std::to_string(com), qt_platform::deviceWithAdapter(com),
            std::string("quarvo-cli ") + QUARVO_VERSION};
}

void TerminalSeries::transferStarts(const RoomEntry& entry) {
    // Set before the transfer begins, so a Ctrl+C during it prints this line and exits with status
    // 130.
    setTransferInterruptLine("\nInterrupted: room " + entry.room + " was left unverified.\n");
    session_.statusLine().setPrefix("Room " + entry.room + ": ");
}

void TerminalSeries::transferEnded() {
    session_.statusLine().finishLine();
    session_.statusLine().setPrefix({});
    // The line is cleared last; from then on Ctrl+C only raises the stop flag.
    clearTransferInterruptLine();
}

}  // namespace quarvo::cli
