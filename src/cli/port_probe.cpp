/*
 * Checks whether a numbered port can be opened: it opens the port with the line settings and
 * closes it at once. The resulting open-error kind is turned into the word that the ports listing
 * shows.
 */
#include "cli/port_probe.h"

#include "core/link/serial_link.h"
#include "qt_platform/qt_serial_port.h"

namespace quarvo::cli {

PortOpenError ProbePort(int portNumber) {
    qt_platform::QtSerialPort port;
    port.setPortNumber(portNumber);
    port.setSettings(kLineSettings);
    port.open();
    if (port.isOpen()) {
        port.close();
        // A default-constructed error, which the header gives as Kind::None for a port that
        // opened.
        return {};
    }
    return port.lastOpenError();
}

const char* PortStateWord(PortOpenError::Kind kind) {
    switch (kind) {
        case PortOpenError::Kind::None:
            return "present";
        case PortOpenError::Kind::NotFound:
            return "missing";
        case PortOpenError::Kind::Busy:
            return "in use";
        case PortOpenError::Kind::PermissionDenied:
            return "no permission";
        case PortOpenError::Kind::Other:
            break;
    }
    // Other falls through to here, as would any kind outside the cases above.
    return "cannot be opened";
}

}  // namespace quarvo::cli
