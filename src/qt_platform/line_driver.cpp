/*
 * Picks the driver when the program is built: the Windows one on _WIN32, the POSIX one elsewhere,
 * both reporting to the same inbox.
 */
#include "qt_platform/line_driver.h"

#ifdef _WIN32
#include "qt_platform/windows/windows_serial_line.h"
#else
#include "qt_platform/posix/posix_serial_line.h"
#endif

namespace quarvo::qt_platform {

std::unique_ptr<LineDriver> makeLineDriver(LineInbox& inbox) {
#ifdef _WIN32
    return std::make_unique<WindowsSerialLine>(inbox);
#else
    return std::make_unique<PosixSerialLine>(inbox);
#endif
}

}  // namespace quarvo::qt_platform
