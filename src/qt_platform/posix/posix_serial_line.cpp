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

#include "qt_platform/opening_failures.h"
#include "qt_platform/output_drain.h"
#include "qt_platform/port_open_reasons.h"
#include "qt_platform/posix/port_lock.h"
#include "qt_platform/posix/serial_latency.h"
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

const char* const kHungUp = "the line was hung up or the device stopped answering";
const char* const kRemoved = "the device was removed or stopped working";

}  // namespace

PosixSerialLine::PosixSerialLine(LineInbox& inbox, TtyCalls& calls,
                                 std::chrono::milliseconds handOverLimit)
    : inbox_(inbox), calls_(calls), handOverLimit_(handOverLimit) {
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
        handOver_.stop();
    }
    if (reader_.joinable()) {
        // The reader never blocks in the system (the device is non-blocking),
        // so it comes round to see the stop.
        wakeReader();
        reader_.join();
    }
    for (HeldDevice& held : lettingGo_) putBackAndClose(held);
    closeQuietly(wakeRead_);
    closeQuietly(wakeWrite_);
}

PortOpenError PosixSerialLine::open(const std::string& device, const LineSettings& settings) {
    {
        std::lock_guard lock(mutex_);
        if (held_.fd >= 0) return {};
    }
    if (wakeWrite_ < 0)  // no reader: it could not be given its wake-up
        return {PortOpenError::Kind::Other, device,
                "the line cannot be watched: no file descriptors left"};
    HeldDevice held;
    held.fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (held.fd < 0) return portOpenError(device, lastSystemError());
    if (PortOpenError e = configure(held, device, settings); e.kind != PortOpenError::Kind::None) {
        ::close(held.fd);
        return e;
    }
    device_ = device;
    settings_ = settings;
    inbox_.opened();
    std::unique_lock lock(mutex_);
    held_ = held;
    pending_.clear();
    const Generation opened = handOver_.publish();
    switch (handOver(lock)) {  // polled before the first byte is sent
        case ReaderHandOver::Outcome::TakenUp:
            break;
        case ReaderHandOver::Outcome::ReaderStopped:
            return {};  // only while the driver itself ends
        case ReaderHandOver::Outcome::TimedOut: {
            // The device stays with the reader, which closes it when it
            // comes round; the open ends now, said.
            HeldDevice late = std::exchange(held_, HeldDevice{});
            lettingGo_.push_back(late);
            handOver_.publish();
            lock.unlock();
            wakeReader();
            inbox_.closed();
            return readerDidNotStart(device, handOverLimit_);
        }
    }
    if (handOver_.published() == opened) return {};
    lock.unlock();
    return lostWhileOpening(inbox_, device, kHungUp);
}

ReaderHandOver::Outcome PosixSerialLine::handOver(std::unique_lock<std::mutex>& lock) {
    const Generation generation = handOver_.published();
    lock.unlock();
    wakeReader();
    lock.lock();
    return handOver_.waitForReader(lock, generation, handOverLimit_);
}

PortOpenError PosixSerialLine::configure(HeldDevice& held, const std::string& device,
                                         const LineSettings& settings) {
    const int fd = held.fd;
    if (lockPort(fd) == PortLock::HeldByAnother) return portOpenError(device, EWOULDBLOCK);
    // Other programs that open the device without the lock are kept out too
    // (root excepted); the exclusive mode ends with the last close.
    ::ioctl(fd, TIOCEXCL);

    termios attributes{};
    if (::tcgetattr(fd, &attributes) != 0) return portOpenError(device, lastSystemError());
    held.saved = attributes;
    const std::optional<termios> wanted = withLineSettings(attributes, settings);
    if (!wanted)
        return {PortOpenError::Kind::Other, device,
                "the line speed " + std::to_string(settings.baud) + " baud is not supported"};
    if (::tcsetattr(fd, TCSANOW, &*wanted) != 0) return portOpenError(device, lastSystemError());
    held.latencyFlags = askForLowLatency(fd);
    return {};
}

void PosixSerialLine::putBackAndClose(HeldDevice& held) {
    if (held.fd < 0) return;
    // Leave the device as it was found: exclusive mode lasts until the last
    // close, which another holder of the device may delay.
    ::ioctl(held.fd, TIOCNXCL);
    if (held.latencyFlags) putBackLatency(held.fd, *held.latencyFlags);
    ::tcsetattr(held.fd, TCSANOW, &held.saved);
    closeQuietly(held.fd);
}

void PosixSerialLine::write(const std::string& bytes) {
    {
        std::lock_guard lock(mutex_);
        if (held_.fd < 0 || bytes.empty()) return;
        std::size_t sent = 0;
        if (pending_.empty()) {
            const ssize_t n = ::write(held_.fd, bytes.data(), bytes.size());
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
        if (held_.fd < 0) return;
    }
    drainOutput();
    std::unique_lock lock(mutex_);
    HeldDevice held = std::exchange(held_, HeldDevice{});
    pending_.clear();
    handOver_.publish();
    // The reader lets go of the device first; one held up lets go later and
    // closes it itself.
    if (handOver(lock) == ReaderHandOver::Outcome::TimedOut) {
        lettingGo_.push_back(held);
    } else {
        putBackAndClose(held);
    }
    lock.unlock();
    inbox_.closed();
}

// Lets the bytes already written leave before a close (see output_drain.h).
void PosixSerialLine::drainOutput() {
    letOutputLeave(
        [this] {
            std::lock_guard lock(mutex_);
            return held_.fd < 0
                       ? 0
                       : pending_.size() + static_cast<std::size_t>(bytesInDriver(held_.fd));
        },
        settings_);
}

void PosixSerialLine::wakeReader() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &byte, 1);  // full: already woken
}

void PosixSerialLine::watch() {
    Generation looked = 0;  // the last generation whose device had its first look
    for (;;) {
        int fd = -1;
        Generation generation = 0;
        bool outputWaiting = false;
        bool firstLook = false;
        std::vector<HeldDevice> letGo;
        {
            std::lock_guard lock(mutex_);
            if (handOver_.stopping()) return;
            fd = held_.fd;
            generation = handOver_.published();
            outputWaiting = !pending_.empty();
            letGo.swap(lettingGo_);
            // A device just opened is taken up only after one look at it, so
            // an open learns of a device that failed at once (an adapter
            // pulled as the port opened) before it returns.
            firstLook = fd >= 0 && generation != looked;
            if (!firstLook) handOver_.takeUp(generation);
        }
        if (!firstLook) handOver_.notifyReaderMoved();
        looked = generation;
        for (HeldDevice& held : letGo) putBackAndClose(held);  // no longer read by anyone

        // With no device open only the wake-up is polled (poll skips fd -1).
        const short wanted =
            fd < 0 ? 0 : static_cast<short>(POLLIN | (outputWaiting ? POLLOUT : 0));
        std::array<pollfd, 2> fds{{{fd, wanted, 0}, {wakeRead_, POLLIN, 0}}};
        if (calls_.poll(fds.data(), fds.size(), firstLook ? 0 : -1) < 0) continue;  // EINTR
        if (fds[1].revents != 0) {
            std::array<char, 64> drained{};
            while (::read(wakeRead_, drained.data(), drained.size()) > 0) {
            }
        }
        if (fd < 0) continue;

        std::lock_guard reading(readMutex_);
        {
            std::lock_guard lock(mutex_);
            if (handOver_.published() != generation) continue;  // closed or opened anew meanwhile
        }
        const short line = fds[0].revents;
        if ((line & POLLIN) && !readOnReaderThread(fd, generation)) continue;
        if (line & POLLOUT) writePending(generation);
        if (line & POLLNVAL) {
            lose(generation, "the device stopped working");
        } else if (line & (POLLHUP | POLLERR)) {
            // What arrived before the hang-up is kept, then the line is lost.
            if (readOnReaderThread(fd, generation)) lose(generation, kHungUp);
        }
    }
}

PosixSerialLine::ReadResult PosixSerialLine::readAvailable(int fd, Generation generation) {
    std::array<char, 4096> chunk{};
    for (;;) {
        const auto at = steady_clock::now();  // under readMutex_: never before an earlier read
        const ssize_t n = calls_.read(fd, chunk.data(), chunk.size());
        if (n > 0) {
            {
                // A read held up in the system may return after a close: what
                // it brings belongs to no open line.
                std::lock_guard lock(mutex_);
                if (handOver_.published() != generation) return ReadResult::Superseded;
            }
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

// False when the line is lost (and then closed) or no longer the one open.
bool PosixSerialLine::readOnReaderThread(int fd, Generation generation) {
    switch (readAvailable(fd, generation)) {
        case ReadResult::Done:
            return true;
        case ReadResult::Superseded:
            return false;
        case ReadResult::Removed:
            lose(generation, kRemoved);
            return false;
        case ReadResult::HungUp:
            break;
    }
    lose(generation, kHungUp);
    return false;
}

void PosixSerialLine::readNow() {
    std::unique_lock reading(readMutex_, std::try_to_lock);
    if (!reading) return;  // the reader thread is taking it right now
    int fd = -1;
    Generation generation = 0;
    {
        std::lock_guard lock(mutex_);
        fd = held_.fd;
        generation = handOver_.published();
    }
    // A loss is left to the reader thread, which sees it too and says why.
    if (fd >= 0) readAvailable(fd, generation);
}

void PosixSerialLine::writePending(Generation generation) {
    std::lock_guard lock(mutex_);
    if (pending_.empty() || handOver_.published() != generation) return;
    const ssize_t n = ::write(held_.fd, pending_.data(), pending_.size());
    if (n > 0) pending_.erase(0, static_cast<std::size_t>(n));
}

// On the reader thread, under readMutex_, so no read of the window's thread
// uses the device while it closes. The loss reaches the inbox under mutex_,
// so an open that finds its device lost also finds the loss there.
void PosixSerialLine::lose(Generation generation, const std::string& reason) {
    std::lock_guard lock(mutex_);
    if (handOver_.published() != generation) return;  // closed on purpose meanwhile
    closeQuietly(held_.fd);
    held_ = HeldDevice{};
    handOver_.publish();
    pending_.clear();
    inbox_.closed(LineLoss{device_, reason});
}

}  // namespace quarvo::qt_platform
