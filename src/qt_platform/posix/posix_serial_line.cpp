#include "qt_platform/posix/posix_serial_line.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "qt_platform/port_lock.h"
#include "qt_platform/posix/termios_settings.h"

namespace quarvo::ui {

namespace {

using std::chrono::steady_clock;

std::string systemReason(int error) {
    return std::system_category().message(error);
}

std::string groupOf(const std::string& device) {
    struct stat info {};
    if (::stat(device.c_str(), &info) != 0) return {};
    const group* owner = ::getgrgid(info.st_gid);
    return owner ? owner->gr_name : std::string{};
}

PortOpenError openError(const std::string& device, int error) {
    PortOpenError e{PortOpenError::Kind::Other, device, systemReason(error)};
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
            e.kind = PortOpenError::Kind::NotFound;
            break;
        case EBUSY:
            e.kind = PortOpenError::Kind::Busy;
            break;
        case EACCES:
        case EPERM: {
            e.kind = PortOpenError::Kind::PermissionDenied;
            const std::string group = groupOf(device);
            if (!group.empty()) e.reason += " (the device belongs to the group " + group + ")";
            break;
        }
        default:
            break;
    }
    return e;
}

// Bytes still in the driver's output queue.
int bytesInDriver(int fd) {
    int queued = 0;
    return ::ioctl(fd, TIOCOUTQ, &queued) == 0 ? queued : 0;
}

void closeQuietly(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

PosixSerialLine::~PosixSerialLine() {
    close();
}

PortOpenError PosixSerialLine::open(const std::string& device, const LineSettings& settings) {
    {
        std::lock_guard lock(mutex_);
        if (fd_ >= 0) return {};
    }
    stopReader();  // a line that was lost still has its reader thread to join

    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return openError(device, errno);
    if (PortOpenError e = configure(fd, device, settings); e.kind != PortOpenError::Kind::None) {
        ::close(fd);
        return e;
    }

    std::array<int, 2> wake{};
    if (::pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return openError(device, error);
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    device_ = device;
    baud_ = settings.baud;
    {
        std::lock_guard lock(mutex_);
        fd_ = fd;
        pending_.clear();
    }
    stopping_ = false;
    inbox_.opened();
    reader_ = std::thread([this, fd] { watch(fd); });
    return {};
}

PortOpenError PosixSerialLine::configure(int fd, const std::string& device,
                                         const LineSettings& settings) {
    if (lockPort(fd) == PortLock::HeldByAnother)
        return {PortOpenError::Kind::Busy, device, "it is in use by another program"};
    // Other programs that open the device without the lock are kept out too
    // (root excepted); the exclusive mode ends with the last close.
    ::ioctl(fd, TIOCEXCL);

    termios attributes{};
    if (::tcgetattr(fd, &attributes) != 0) return openError(device, errno);
    const std::optional<termios> wanted = withLineSettings(attributes, settings);
    if (!wanted)
        return {PortOpenError::Kind::Other, device,
                "the line speed " + std::to_string(settings.baud) + " baud is not supported"};
    if (::tcsetattr(fd, TCSANOW, &*wanted) != 0) return openError(device, errno);
    return {};
}

void PosixSerialLine::write(const std::string& bytes) {
    {
        std::lock_guard lock(mutex_);
        if (fd_ < 0 || bytes.empty()) return;
        std::size_t sent = 0;
        if (pending_.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            sent = n > 0 ? static_cast<std::size_t>(n) : 0;  // an error shows in the reader's poll
        }
        pending_.append(bytes, sent, std::string::npos);
        if (pending_.empty()) return;
    }
    wakeReader();  // to wait for room in the driver
}

void PosixSerialLine::close() {
    bool wasOpen = false;
    {
        std::lock_guard lock(mutex_);
        wasOpen = fd_ >= 0;
    }
    if (wasOpen) drainOutput();
    stopReader();
    {
        std::lock_guard lock(mutex_);
        closeQuietly(fd_);
        pending_.clear();
    }
    if (wasOpen) inbox_.closed();
}

// The store closes the line right after its last record: let the bytes
// already written leave first, so that record is never cut short, but never
// wait longer than their time on the line plus a margin.
void PosixSerialLine::drainOutput() {
    const auto queued = [this] {
        std::lock_guard lock(mutex_);
        return fd_ < 0 ? 0 : pending_.size() + static_cast<std::size_t>(bytesInDriver(fd_));
    };
    const std::size_t bytes = queued();
    if (bytes == 0) return;
    const int bitsPerByte = 10;  // start, 8 data, stop
    const auto lineTime = std::chrono::microseconds(static_cast<long long>(bytes) * bitsPerByte *
                                                    1'000'000 / std::max<qint32>(baud_, 1));
    const auto deadline = steady_clock::now() + lineTime + std::chrono::milliseconds(100);
    while (queued() > 0 && steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void PosixSerialLine::wakeReader() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &byte, 1);  // full: already woken
}

void PosixSerialLine::stopReader() {
    if (reader_.joinable()) {
        stopping_ = true;
        wakeReader();
        reader_.join();
    }
    closeQuietly(wakeRead_);
    closeQuietly(wakeWrite_);
}

void PosixSerialLine::watch(int fd) {
    for (;;) {
        bool outputWaiting = false;
        {
            std::lock_guard lock(mutex_);
            outputWaiting = !pending_.empty();
        }
        std::array<pollfd, 2> fds{
            {{fd, static_cast<short>(POLLIN | (outputWaiting ? POLLOUT : 0)), 0},
             {wakeRead_, POLLIN, 0}}};
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            const std::string reason = systemReason(errno);
            std::lock_guard reading(readMutex_);
            return lose(fd, reason);
        }
        if (fds[1].revents != 0) {
            std::array<char, 64> drained{};
            while (::read(wakeRead_, drained.data(), drained.size()) > 0) {
            }
            if (stopping_) return;
        }
        std::lock_guard reading(readMutex_);
        const short line = fds[0].revents;
        if ((line & POLLIN) && !readOnReaderThread(fd)) return;
        if (line & POLLOUT) writePending(fd);
        if (line & POLLNVAL) return lose(fd, "the device stopped working");
        if (line & (POLLHUP | POLLERR)) {
            // What arrived before the hang-up is kept, then the line is lost.
            if (readOnReaderThread(fd))
                lose(fd, "the line was hung up or the device stopped answering");
            return;
        }
    }
}

PosixSerialLine::ReadResult PosixSerialLine::readAvailable(int fd) {
    std::array<char, 4096> chunk{};
    for (;;) {
        const auto at = steady_clock::now();  // under readMutex_: never before an earlier read
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n > 0) {
            inbox_.arrive(at, std::string_view(chunk.data(), static_cast<std::size_t>(n)));
            if (static_cast<std::size_t>(n) < chunk.size()) return ReadResult::Done;
            continue;
        }
        // Nothing there: a line set to return at once reads 0 then (a
        // hang-up shows in poll()).
        if (n == 0 || errno == EAGAIN || errno == EINTR) return ReadResult::Done;
        if (errno == ENODEV || errno == ENXIO) return ReadResult::Removed;
        // An I/O error: the other end hung up or went silent for good (a
        // pulled adapter reports this too).
        return ReadResult::HungUp;
    }
}

// False when the line is lost (and then closed).
bool PosixSerialLine::readOnReaderThread(int fd) {
    switch (readAvailable(fd)) {
        case ReadResult::Done:
            return true;
        case ReadResult::Removed:
            lose(fd, "the device was removed or stopped working");
            return false;
        case ReadResult::HungUp:
            break;
    }
    lose(fd, "the line was hung up or the device stopped answering");
    return false;
}

void PosixSerialLine::readNow() {
    std::unique_lock reading(readMutex_, std::try_to_lock);
    if (!reading) return;  // the reader thread is taking it right now
    int fd = -1;
    {
        std::lock_guard lock(mutex_);
        fd = fd_;
    }
    // A loss is left to the reader thread, which sees it too and says why.
    if (fd >= 0) readAvailable(fd);
}

void PosixSerialLine::writePending(int fd) {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return;
    const ssize_t n = ::write(fd, pending_.data(), pending_.size());
    if (n > 0) pending_.erase(0, static_cast<std::size_t>(n));
}

void PosixSerialLine::lose(int fd, const std::string& reason) {
    {
        std::lock_guard lock(mutex_);
        if (fd_ == fd) closeQuietly(fd_);
        pending_.clear();
    }
    inbox_.closed(LineLoss{device_, reason});
}

}  // namespace quarvo::ui
