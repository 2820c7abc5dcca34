#pragma once
// One run of a device command: the shared state, the headless window, the
// terminal's boxes and the Qt port, event pump and clock, wired into the
// Context the operations take, as the window wires its own.

#include <filesystem>
#include <functional>
#include <string>

#include "cli/arguments/command_line.h"
#include "cli/terminal/status_line.h"
#include "cli/terminal/terminal_dialogs.h"
#include "core/context.h"
#include "core/device/operation_outcome.h"
#include "core/platform/headless_controls.h"
#include "files/history/history_name.h"
#include "qt_platform/native_serial_port.h"
#include "qt_platform/qt_clock.h"
#include "qt_platform/qt_event_pump.h"

namespace quarvo::cli {

// The file of the n-th trace of one --trace FILE: FILE itself for the first,
// then "room214-2.trace", "room214-3.trace", ... beside it (a command that
// runs several operations, series and diff com:N, keeps one trace each).
std::filesystem::path numberedTraceName(const std::filesystem::path& file, int n);

class DeviceSession {
  public:
    explicit DeviceSession(const CommandLine& command);
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    // Tries the port first, so that a port that cannot be opened is named
    // with its device and reason, whichever operation follows; true when it
    // can be used, else the message is printed.
    bool portUsable();

    // For a series that waits for its units (--auto): a missing port may yet
    // come (the adapter or the unit plugged in), which is said and is fine;
    // a port that is there but cannot be used (in use by another program, no
    // permission) is refused with the same message as portUsable().
    bool portUsableOrAwaited();

    // Keeps what the unit holds (the slots) in the history folder. A backup
    // that cannot be kept is said on standard error and fails nothing; the
    // file kept, or an empty path.
    std::filesystem::path keepBackup(BackupKind kind);

    // Runs one operation ("READ", "STORE"); with --trace FILE, what crossed
    // the line meanwhile is kept in FILE with the outcome at its end, and the
    // session's later operations in FILE's numbered siblings (see
    // numberedTraceName). A trace that cannot be kept is said once and
    // changes nothing else (device_session_trace.cpp).
    OperationOutcome traced(const std::string& operation,
                            const std::function<OperationOutcome()>& run);

    // STORE into Device, traced; with `offerLog` a verified store adds its
    // row to the installation log, as --log asked for; `logged` says how
    // that went (Done when nothing was logged).
    OperationOutcome store(bool offerLog, OperationOutcome& logged);

    Context& context() { return context_; }
    ModVelmora& state() { return state_; }
    HeadlessControls& controls() { return controls_; }
    TerminalDialogs& dialogs() { return dialogs_; }
    StatusLine& statusLine() { return statusLine_; }

  private:
    bool quiet_;
    std::filesystem::path traceFile_;  // --trace; empty: none
    int tracesTaken_ = 0;              // operations traced so far
    ModVelmora state_;
    qt_platform::QtClock clock_;
    HeadlessControls controls_;
    StatusLine statusLine_;
    TerminalDialogs dialogs_;
    qt_platform::NativeSerialPort port_;
    qt_platform::QtEventPump pump_;
    Context context_;
};

}  // namespace quarvo::cli
