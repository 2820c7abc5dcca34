#pragma once
// The system calls through which the POSIX driver's reader watches and reads
// the device, behind one small seam, so that a test can make a device whose
// first read after the open fails, or whose reads are held up in the system,
// without waiting for an adapter to be pulled at the right moment.

#include <poll.h>
#include <sys/types.h>

#include <cstddef>

namespace quarvo::qt_platform {

class TtyCalls {
  public:
    virtual ~TtyCalls() = default;
    virtual int poll(pollfd* fds, nfds_t count, int timeoutMs);
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
};

// The system's own calls; lives as long as the program.
TtyCalls& systemTtyCalls();

}  // namespace quarvo::qt_platform
