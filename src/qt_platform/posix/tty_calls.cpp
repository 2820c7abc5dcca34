/*
 * The default TtyCalls pass straight to the system's poll and read; systemTtyCalls hands out one
 * function-local static instance, created on first use.
 */
#include "qt_platform/posix/tty_calls.h"

#include <unistd.h>

namespace quarvo::qt_platform {

int TtyCalls::poll(pollfd* fds, nfds_t count, int timeoutMs) {
    return ::poll(fds, count, timeoutMs);
}

ssize_t TtyCalls::read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

TtyCalls& systemTtyCalls() {
    static TtyCalls calls;
    return calls;
}

}  // namespace quarvo::qt_platform
