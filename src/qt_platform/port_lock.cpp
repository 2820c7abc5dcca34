/*
 * Tries a non-blocking exclusive flock, kept on success; only EWOULDBLOCK means another holder,
 * and Windows always reports Taken.
 */
#include "qt_platform/port_lock.h"

#ifndef _WIN32
#include <sys/file.h>

#include <cerrno>
#endif

namespace quarvo::qt_platform {

PortLock lockPort([[maybe_unused]] qintptr handle) {
#ifdef _WIN32
    return PortLock::Taken;
#else
    if (::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB) == 0) return PortLock::Taken;
    return errno == EWOULDBLOCK ? PortLock::HeldByAnother : PortLock::Taken;
#endif
}

}  // namespace quarvo::qt_platform
