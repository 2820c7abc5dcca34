#include "cli/device_session.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/device/port_open_message.h"
#include "core/link/port_device.h"
#include "qt_platform/port_probe.h"

namespace quarvo::cli {

DeviceSession::DeviceSession(const CommandLine& command)
    : controls_(state_, clock_),
      dialogs_(command.yes, stdin, stderr, isatty(STDIN_FILENO) != 0),
      context_{state_, controls_, dialogs_, port_, pump_, clock_} {
    state_.PortNumber = command.com;
    if (!command.quiet) {
        controls_.onStatus([](const std::string& text) {
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::fputc('\n', stderr);
        });
    }
}

bool DeviceSession::portUsable() {
    const PortOpenError error = qt_platform::probePort(portDevice(state_.PortNumber).device).verdict;
    if (error.kind == PortOpenError::Kind::None) return true;
    dialogs_.message(PortOpenMessage(state_.PortNumber, error));
    return false;
}

}  // namespace quarvo::cli
