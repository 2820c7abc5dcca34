/*
 * Sets and restores the Linux serial driver's low-latency flag through the TIOCGSERIAL and
 * TIOCSSERIAL ioctls, and leaves errno as the caller had it; on other systems both calls do
 * nothing and report nothing to restore.
 */
#include "qt_platform/posix/serial_latency.h"

#include <sys/ioctl.h>

#include <cerrno>

#ifdef __linux__
#include <linux/serial.h>
#endif

namespace quarvo::qt_platform {

#ifdef __linux__

std::optional<int> askForLowLatency(int fd) {
    const int savedErrno = errno;  // a refusal is no error of the open
    serial_struct serial{};
    std::optional<int> before;
    // Only a clear flag is set, so a device already in low latency yields nullopt and is never
    // cleared on close.
    if (::ioctl(fd, TIOCGSERIAL, &serial) == 0 && (serial.flags & ASYNC_LOW_LATENCY) == 0) {
        const int flags = serial.flags;
        serial.flags |= ASYNC_LOW_LATENCY;
        if (::ioctl(fd, TIOCSSERIAL, &serial) == 0) before = flags;
    }
    errno = savedErrno;
    return before;
}

void putBackLatency(int fd, int flagsBefore) {
    const int savedErrno = errno;
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) == 0) {
        // Only the low-latency bit comes from flagsBefore; every other flag keeps what the driver
        // reports now.
        serial.flags = (serial.flags & ~ASYNC_LOW_LATENCY) | (flagsBefore & ASYNC_LOW_LATENCY);
        ::ioctl(fd, TIOCSSERIAL, &serial);
    }
    errno = savedErrno;
}

#else

std::optional<int> askForLowLatency(int) {
    return std::nullopt;
}

void putBackLatency(int, int) {}

#endif

}  // namespace quarvo::qt_platform
