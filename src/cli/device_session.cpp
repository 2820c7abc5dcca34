/*
 * Sets up one device command. The constructor ties the shared state, headless controls, terminal
 * dialogs and status line into the Context the operations take. It sends status text to the status
 * line unless --quiet is given. portUsable probes the chosen COM port before any operation and
 * prints the reason when it cannot be opened. keepBackup saves the unit's slots in the history
 * folder and names the file.
 */
#include "cli/device_session.h"

#include <cstdio>
#include <string>

#include "cli/terminal.h"
#include "core/device/port_open_message.h"
#include "core/link/port_device.h"
#include "files/history/window_backup.h"
#include "qt_platform/port_probe.h"

namespace quarvo::cli {

DeviceSession::DeviceSession(const CommandLine& command)
    : quiet_(command.quiet),
      traceFile_(command.trace),
      controls_(state_, clock_),
      statusLine_(stderr, IsTerminal(stderr)),
      dialogs_(command.yes, stdin, stderr, IsTerminal(stdin)),
      context_{state_, controls_, dialogs_, port_, pump_, clock_} {
    state_.PortNumber = command.com;
    // Any dialog output first ends the status line, so a message never lands in the middle of a
    // status being drawn.
    dialogs_.beforeOutput([this] { statusLine_.finishLine(); });
    if (!command.quiet) {
        controls_.onStatus([this](const std::string& text) { statusLine_.show(text); });
    }
}

bool DeviceSession::portUsable() {
    const PortOpenError error = qt_platform::probePort(portDevice(state_.PortNumber).device).verdict;
    if (error.kind == PortOpenError::Kind::None) return true;
    dialogs_.message(PortOpenMessage(state_.PortNumber, error));
    return false;
}

std::filesystem::path DeviceSession::keepBackup(BackupKind kind) {
    const BackupResult kept = BackUpUnit(context_, kind);  // a failure is said there
    // On failure BackUpUnit has already said why; the caller gets an empty path.
    if (!kept.result.ok()) return {};
    if (!quiet_) dialogs_.note("Backup kept: " + kept.file.string());
    return kept.file;
}

}  // namespace quarvo::cli
