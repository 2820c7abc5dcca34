#include "qt_platform/posix/posix_serial_line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <utility>

#include "qt_platform/output_drain.h"
#include "qt_platform/port_open_reasons.h"
#include "qt_platform/posix/port_lock.h"
#include "qt_platform/posix/termios_settings.h"

namespace quarvo::qt_platform {

namespace {

using std::chrono::steady_clock;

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

PosixSerialLine::PosixSerialLine(LineInbox& inbox) : inbox_(inbox) {
    std::array<int, 2> wake{};
    if (::pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;  // open() says why
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    // One reader for the driver's whole life: starting a thread at each open
    // delayed the line by milliseconds now and then on a busy machine, long
    // enough for the store's handshake (which resends "?" after 7.5 ms) to
    // send a second "?" whose second "!" shifted every record.
    reader_ = std::thread([this] { watch(); });
}

PosixSerialLine::~PosixSerialLine() {
    close();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (reader_.joinable()) {
        wakeReader();
        reader_.join();
    }
    closeQuietly(wakeRead_);
    closeQuietly(wakeWrite_);
}

PortOpenError PosixSerialLine::open(const std::string& device, const LineSettings& settings) {
    {
        std::lock_guard lock(mutex_);
        if (fd_ >= 0) return {};
    }
    if (wakeWrite_ < 0)  // no reader: it could not be given its wake-up
        return {PortOpenError::Kind::Other, device,
                "the line cannot be watched: no file descriptors left"};
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return portOpenError(device, lastSystemError());
    if (PortOpenError e = configure(fd, device, settings); e.kind != PortOpenError::Kind::None) {
        ::close(fd);
        return e;
    }
    device_ = device;
    settings_ = settings;
    inbox_.opened();
    std::unique_lock lock(mutex_);
    fd_ = fd;
    pending_.clear();
    handOver(lock);  // polled before the first byte is sent
    return {};
}

void PosixSerialLine::handOver(std::unique_lock<std::mutex>& lock) {
    const unsigned generation = ++generation_;
    lock.unlock();
    wakeReader();
    lock.lock();
    readerMoved_.wait(lock, [&] { return readerGeneration_ == generation || stopping_; });
}

PortOpenError PosixSerialLine::configure(int fd, const std::string& device,
                                         const LineSettings& settings) {
    if (lockPort(fd) == PortLock::HeldByAnother) return portOpenError(device, EWOULDBLOCK);
    // Other programs that open the device without the lock are kept out too
    // (root excepted); the exclusive mode ends with the last close.
    ::ioctl(fd, TIOCEXCL);

    termios attributes{};
    if (::tcgetattr(fd, &attributes) != 0) return portOpenError(device, lastSystemError());
    saved_ = attributes;
    const std::optional<termios> wanted = withLineSettings(attributes, settings);
    if (!wanted)
        return {PortOpenError::Kind::Other, device,
                "the line speed " + std::to_string(settings.baud) + " baud is not supported"};
    if (::tcsetattr(fd, TCSANOW, &*wanted) != 0) return portOpenError(device, lastSystemError());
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
    {
        std::lock_guard lock(mutex_);
        if (fd_ < 0) return;
    }
    drainOutput();
    std::unique_lock lock(mutex_);
    const int fd = std::exchange(fd_, -1);
    pending_.clear();
    handOver(lock);  // the reader lets go of the device first
    if (fd >= 0) {
        // Leave the device as it was found: exclusive mode lasts until the
        // last close, which another holder of the device may delay.
        ::ioctl(fd, TIOCNXCL);
        ::tcsetattr(fd, TCSANOW, &saved_);
        ::close(fd);
    }
    lock.unlock();
    inbox_.closed();
}

// Lets the bytes already written leave before a close (see output_drain.h).
void PosixSerialLine::drainOutput() {
    letOutputLeave(
        [this] {
            std::lock_guard lock(mutex_);
            return fd_ < 0 ? 0 : pending_.size() + static_cast<std::size_t>(bytesInDriver(fd_));
        },
        settings_);
}

void PosixSerialLine::wakeReader() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &byte, 1);  // full: already woken
}

void PosixSerialLine::watch() {
    for (;;) {
        int fd = -1;
        unsigned generation = 0;
        bool outputWaiting = false;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            fd = fd_;
            generation = generation_;
            outputWaiting = !pending_.empty();
            readerGeneration_ = generation;
        }
        readerMoved_.notify_all();

        // With no device open only the wake-up is polled (poll skips fd -1).
        const short wanted =
            fd < 0 ? 0 : static_cast<short>(POLLIN | (outputWaiting ? POLLOUT : 0));
        std::array<pollfd, 2> fds{{{fd, wanted, 0}, {wakeRead_, POLLIN, 0}}};
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;  // EINTR: look again
        if (fds[1].revents != 0) {
            std::array<char, 64> drained{};
            while (::read(wakeRead_, drained.data(), drained.size()) > 0) {
            }
        }
        if (fd < 0) continue;

        std::lock_guard reading(readMutex_);
        {
            std::lock_guard lock(mutex_);
            if (generation_ != generation) continue;  // closed or opened anew meanwhile
        }
        const short line = fds[0].revents;
        if ((line & POLLIN) && !readOnReaderThread(fd)) continue;
        if (line & POLLOUT) writePending(fd);
        if (line & POLLNVAL) {
            lose(fd, "the device stopped working");
        } else if (line & (POLLHUP | POLLERR)) {
            // What arrived before the hang-up is kept, then the line is lost.
            if (readOnReaderThread(fd))
                lose(fd, "the line was hung up or the device stopped answering");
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

// On the reader thread, under readMutex_, so no read of the window's thread
// uses the device while it closes.
void PosixSerialLine::lose(int fd, const std::string& reason) {
    {
        std::lock_guard lock(mutex_);
        if (fd_ != fd) return;  // closed on purpose meanwhile
        closeQuietly(fd_);
        ++generation_;
        pending_.clear();
    }
    inbox_.closed(LineLoss{device_, reason});
}

}  // namespace quarvo::qt_platform
