#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "qt_platform/port_open_reasons.h"
#include "qt_platform/port_probe.h"
#include "qt_platform/windows/com_port_file.h"

namespace quarvo::qt_platform {

PortProbe probePort(const std::string& device) {
    PortProbe probe;
    // Opened as the driver opens it, for this program alone: a port another
    // program holds is refused.
    const HANDLE port = openComPortAlone(device);
    if (port == INVALID_HANDLE_VALUE) {
        probe.verdict = portOpenError(device, lastSystemError());
        return probe;
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(port, &dcb))  // opens, but is no serial line
        probe.verdict = portOpenError(device, lastSystemError());
    ::CloseHandle(port);
    return probe;
}

}  // namespace quarvo::qt_platform
