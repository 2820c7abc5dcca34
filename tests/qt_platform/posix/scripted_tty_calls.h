#pragma once
// Test doubles of the POSIX driver's reader calls: reads that fail at once
// (an adapter pulled as the port opens) and reads held up in the system.
// While either is armed, poll reports input on the device at once, so the
// reader comes to its read without the other end sending.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "qt_platform/posix/tty_calls.h"

namespace quarvo::qt_platform::test {

class ScriptedTtyCalls : public TtyCalls {
  public:
    std::atomic<int> readsToFail{0};
    std::atomic<int> readsToHoldUp{0};
    std::chrono::milliseconds holdUp{0};
    std::atomic<bool> holding{false};  // a held-up read is under way

    int poll(pollfd* fds, nfds_t count, int timeoutMs) override {
        if (fds[0].fd >= 0 && (readsToFail > 0 || readsToHoldUp > 0)) {
            for (nfds_t i = 0; i < count; ++i) fds[i].revents = 0;
            fds[0].revents = POLLIN;
            return 1;
        }
        return TtyCalls::poll(fds, count, timeoutMs);
    }

    ssize_t read(int fd, void* buffer, std::size_t size) override {
        if (readsToFail > 0) {
            --readsToFail;
            errno = EIO;
            return -1;
        }
        if (readsToHoldUp > 0) {
            --readsToHoldUp;
            holding = true;
            std::this_thread::sleep_for(holdUp);
            holding = false;
        }
        return TtyCalls::read(fd, buffer, size);
    }
};

}  // namespace quarvo::qt_platform::test
