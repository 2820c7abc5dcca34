/*
 * Runs one device command over the terminal. The constructor ties the state, headless controls,
 * dialogs, port, pump and clock into the Context, marked as the terminal front end. portUsable
 * probes the port once. portUsableOrAwaited probes repeatedly and lets a port that is not there
 * yet through. keepBackup saves the slots after a read or a store. store runs STORE into Device
 * through traced and can add an installation log row inside the store.
 */
#include "cli/device_session/device_session.h"

#include <cstdio>
#include <string>
#include <thread>

#include "cli/terminal/interruption.h"
#include "cli/terminal/terminal.h"
#include "core/device/installation_log_offer.h"
#include "core/device/port_open_message.h"
#include "core/device/store_into_device.h"
#include "core/link/port_device.h"
#include "files/common/utf8_path.h"
#include "files/history/window_backup.h"
#include "files/install_log/green_area_log.h"
#include "qt_platform/port_probe.h"
#include "series/unit_presence.h"

namespace quarvo::cli {

DeviceSession::DeviceSession(const CommandLine& command)
    : quiet_(command.quiet),
      traceFile_(command.trace),
      controls_(state_, clock_),
      statusLine_(stderr, isTerminal(stderr)),
      dialogs_(command.yes, stdin, stderr, isTerminal(stdin)),
      context_{state_, controls_, dialogs_, port_, pump_, clock_} {
    state_.PortNumber = command.com;
    // Operations that take the context can tell they run under the terminal, as the port messages
    // below are also told.
    context_.frontEnd = FrontEnd::Terminal;
    dialogs_.beforeOutput([this] { statusLine_.finishLine(); });
    if (!command.quiet) {
        controls_.onStatus([this](const std::string& text) { statusLine_.show(text); });
    }
}

bool DeviceSession::portUsable() {
    const PortOpenError error =
        qt_platform::probePort(portDevice(state_.PortNumber).device).verdict;
    if (error.kind == PortOpenError::Kind::None) return true;
    dialogs_.message(portOpenMessage(state_.PortNumber, error, FrontEnd::Terminal));
    return false;
}

bool DeviceSession::portUsableOrAwaited() {
    // Refused for good is refused probe after probe: a program that holds
    // the device for a moment only is waited out (see kRefusalsForUnusable).
    PortOpenError error;
    // The probe loop stops when the verdict is not a lasting refusal, when kRefusalsForUnusable
    // probes have been made, or when a stop was requested. It waits kPresenceInterval between
    // probes. A port busy on the first probe and free on the second passes on the second.
    for (int probe = 1;; ++probe) {
        error = qt_platform::probePort(portDevice(state_.PortNumber).device).verdict;
        if (!series::refusedForGood(error) || probe == series::kRefusalsForUnusable ||
            stopWasRequested())
            break;
        std::this_thread::sleep_for(series::kPresenceInterval);
    }
    if (error.kind == PortOpenError::Kind::None) return true;
    // A port not found is said and accepted, because --auto waits for the adapter or unit to
    // appear.
    if (error.kind == PortOpenError::Kind::NotFound) {
        dialogs_.note("COM" + std::to_string(state_.PortNumber) + " (" + error.device +
                      ") is not there yet: waiting for it.");
        return true;
    }
    dialogs_.message(portOpenMessage(state_.PortNumber, error, FrontEnd::Terminal));
    return false;
}

std::filesystem::path DeviceSession::keepBackup(BackupKind kind) {
    const BackupResult kept = backUpUnit(context_, kind);  // a failure is said there
    if (!kept.result.ok()) return {};
    if (!quiet_) dialogs_.note("Backup kept: " + utf8FromPath(kept.file));
    return kept.file;
}

OperationOutcome DeviceSession::store(bool offerLog, OperationOutcome& logged) {
    // logged starts as Done, so it reads Done when no log was offered or the callback never runs.
    logged = OperationOutcome::done();
    return traced("STORE", [&] {
        return storeIntoDevice(context_, [&](Context& done) {
            if (!offerLog) return;
            TerminalDialogs::Consent asked(dialogs_, kInstallLogQuestion);  // --log asked for it
            // The green area's row is written by logGreenArea. Its outcome replaces logged, which
            // is how store reports a failed log separately from a failed store.
            logged = askForInstallationLog(
                done, [](const Controls& green) { return logGreenArea(green); });
        });
    });
}

}  // namespace quarvo::cli
