#include "qt_platform/line_driver.h"

#include "qt_platform/qserialport_line.h"

#ifndef _WIN32
#include "qt_platform/posix/posix_serial_line.h"
#endif

namespace quarvo::qt_platform {

std::unique_ptr<LineDriver> makeLineDriver(LineDriverKind kind, LineInbox& inbox) {
#ifndef _WIN32
    if (kind == LineDriverKind::Native) return std::make_unique<PosixSerialLine>(inbox);
#endif
    (void)kind;
    return std::make_unique<QSerialPortLine>(inbox);
}

}  // namespace quarvo::qt_platform
