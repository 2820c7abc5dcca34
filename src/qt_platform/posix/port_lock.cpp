/*
 * Tests for another program's flock on an open descriptor: lockPort takes it without waiting, and
 * portLockHeldByAnother releases it again.
 */
#include "qt_platform/posix/port_lock.h"

#include <sys/file.h>

#include <cerrno>

namespace quarvo::qt_platform {

PortLock lockPort(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return PortLock::Taken;
    return errno == EWOULDBLOCK ? PortLock::HeldByAnother : PortLock::Taken;
}

bool portLockHeldByAnother(int fd) {
    if (lockPort(fd) == PortLock::HeldByAnother) return true;
    ::flock(fd, LOCK_UN);
    return false;
}

}  // namespace quarvo::qt_platform
