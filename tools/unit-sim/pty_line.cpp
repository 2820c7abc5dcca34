/*
 * Opens a pseudo-terminal pair set up as a raw 9600-baud port, writes the unit's bytes to the
 * master, waits on it with ppoll for the PC's bytes, and closes both ends to stand for a dropped
 * line. Set-up errors come back as text naming the failed call and errno.
 */
#include "pty_line.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

namespace {

std::string failure(const char* what) {
    return std::string(what) + ": " + strerror(errno);
}

}  // namespace

// On each failure the function returns null, and the destructor of the unique_ptr closes whatever
// was already opened.
std::unique_ptr<PtyLine> PtyLine::open(std::string& error) {
    std::unique_ptr<PtyLine> line(new PtyLine);
    // Non-blocking, so a full buffer makes write() fail instead of stalling the loop.
    line->master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (line->master_ < 0) {
        error = failure("posix_openpt");
        return nullptr;
    }
    if (grantpt(line->master_) != 0 || unlockpt(line->master_) != 0) {
        error = failure("grantpt/unlockpt");
        return nullptr;
    }
    char name[256];
    if (ptsname_r(line->master_, name, sizeof name) != 0) {
        error = failure("ptsname");
        return nullptr;
    }
    line->slavePath_ = name;
    // The held slave keeps the master from reporting a hang-up while the PC has its port closed;
    // the terminal settings are also applied through it.
    line->heldSlave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (line->heldSlave_ < 0) {
        error = failure(name);
        return nullptr;
    }
    termios tio{};
    if (tcgetattr(line->heldSlave_, &tio) != 0) {
        error = failure("tcgetattr");
        return nullptr;
    }
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    // CLOCAL ignores the modem control lines and CREAD enables receiving.
    tio.c_cflag |= CLOCAL | CREAD;
    if (tcsetattr(line->heldSlave_, TCSANOW, &tio) != 0) {
        error = failure("tcsetattr");
        return nullptr;
    }
    return line;
}

PtyLine::~PtyLine() {
    hangUp();
}

// Short and interrupted writes are retried; any other result, EAGAIN from the full non-blocking
// master included, drops what is left.
void PtyLine::write(const char* data, size_t size) {
    while (master_ >= 0 && size > 0) {
        const ssize_t n = ::write(master_, data, size);
        if (n > 0) {
            data += n;
            size -= size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // Buffer full because nobody reads the line: the bytes are lost,
            // as they would be on a cable with no PC at the other end.
            return;
        }
    }
}

void PtyLine::waitUntilTaken(int maxMs) {
    const timespec step{0, 5 * 1000 * 1000};
    // The terminal layer hands bytes on asynchronously: give it one step
    // before trusting the count of unread bytes.
    nanosleep(&step, nullptr);
    // Checks every 5 ms: a count of zero or a failed ioctl ends the wait, and so does maxMs; 500
    // gives at most about 100 steps.
    for (int waited = 5; waited < maxMs && heldSlave_ >= 0; waited += 5) {
        int unread = 0;
        if (ioctl(heldSlave_, FIONREAD, &unread) != 0 || unread == 0) return;
        nanosleep(&step, nullptr);
    }
}

void PtyLine::hangUp() {
    if (heldSlave_ >= 0) ::close(heldSlave_);
    if (master_ >= 0) ::close(master_);
    // Both are marked closed, so the destructor's call after an earlier hangUp() does nothing and
    // write() stops at once.
    heldSlave_ = -1;
    master_ = -1;
}

namespace {

void pause(Nanos duration) {
    // Splits nanoseconds into seconds and remainder; 20 ms gives {0, 20000000}.
    const timespec ts{time_t(duration / (1000 * kMilli)), long(duration % (1000 * kMilli))};
    nanosleep(&ts, nullptr);
}

}  // namespace

std::string PtyLine::awaitInput(std::optional<Nanos> due, const sigset_t& waitMask) {
    timespec timeout{};
    timespec* timeoutPtr = nullptr;
    if (due) {
        // A due time already past gives a zero timeout, so ppoll only checks for input.
        const Nanos wait = std::max<Nanos>(0, *due - monotonicNow());
        timeout = {time_t(wait / (1000 * kMilli)), long(wait % (1000 * kMilli))};
        timeoutPtr = &timeout;
    }
    pollfd fd{master_, POLLIN, 0};
    // ppoll installs waitMask only for the wait, so a blocked stop signal interrupts it with EINTR
    // and the caller's loop then sees stopRequested.
    const int ready = ppoll(&fd, 1, timeoutPtr, &waitMask);
    if (ready < 0) {
        // Other errors sleep 20 ms so the loop does not spin.
        if (errno != EINTR) pause(20 * kMilli);
        return {};
    }
    if (ready == 0) return {};
    if (!(fd.revents & POLLIN)) {
        pause(20 * kMilli);  // hang-up without a held slave: nobody is connected
        return {};
    }
    char buf[512];
    // At most 512 bytes per call; the rest waits for the next call.
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n > 0) return std::string(buf, size_t(n));
    if (n < 0 && errno != EAGAIN && errno != EINTR) pause(20 * kMilli);  // EIO: PC side closed
    return {};
}
