/*
 * Composes the text for a port that would not open: the COM number, the device name when known,
 * and the system's reason or a fallback chosen by the error kind. Advice then follows, picked by
 * kind and by whether a terminal or the window asked. The permission advice also depends on the
 * platform the build targets.
 */
#include "core/device/port_open_message.h"

namespace quarvo {

namespace {

// Kinds None and Other break out of the switch to the generic advice, which still differs between
// terminal and window.
std::string advice(int portNumber, PortOpenError::Kind kind, FrontEnd frontEnd) {
    const bool terminal = frontEnd == FrontEnd::Terminal;
    const std::string n = std::to_string(portNumber);
    switch (kind) {
        case PortOpenError::Kind::PermissionDenied:
#ifdef _WIN32
            return "You have no permission to use this port.";
#else
            // On builds other than Windows, the advice shows how to join the device's group, with
            // the command on its own indented line.
            return "Serial ports are open to the members of the group that owns the device, "
                   "usually \"dialout\". Join it with\n"
                   "    sudo adduser $USER dialout\n"
                   "then log out and log in again.";
#endif
        case PortOpenError::Kind::Busy:
            return "Another program is using this port. Close it and try again.";
        case PortOpenError::Kind::NotFound:
            if (terminal)
                return "Check the cable or adapter. quarvo-cli ports shows the devices present "
                       "and what COM" +
                       n + " stands for.";
            return "Check the cable or adapter. COM Select shows the devices present and assigns "
                   "one to COM" +
                   n + ".";
        case PortOpenError::Kind::None:
        case PortOpenError::Kind::Other:
            break;
    }
    if (terminal) return "Check the port and try again, or give another port with --com N.";
    return "Check the port and try again, or choose another port with COM Select.";
}

std::string defaultReason(PortOpenError::Kind kind) {
    switch (kind) {
        case PortOpenError::Kind::NotFound:
            return "no such device";
        case PortOpenError::Kind::Busy:
            return "the port is in use";
        case PortOpenError::Kind::PermissionDenied:
            return "permission denied";
        case PortOpenError::Kind::None:
        case PortOpenError::Kind::Other:
            break;
    }
    return "unknown error";
}

}  // namespace

std::string portOpenMessage(int portNumber, const PortOpenError& error, FrontEnd frontEnd) {
    std::string text = "COM" + std::to_string(portNumber);
    if (!error.device.empty()) text += " (" + error.device + ")";
    text += " could not be opened: ";
    // The system's reason wins. An empty one falls back to the kind, so Busy gives "the port is in
    // use".
    text += error.reason.empty() ? defaultReason(error.kind) : error.reason;
    // The blank line separates the failure from the advice that follows.
    text += ".\n\n";
    text += advice(portNumber, error.kind, frontEnd);
    return text;
}

}  // namespace quarvo
