#include "qt_platform/windows/windows_serial_line.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "qt_platform/output_drain.h"
#include "qt_platform/port_open_reasons.h"
#include "qt_platform/windows/com_port_file.h"

namespace quarvo::qt_platform {

namespace {

using std::chrono::steady_clock;

BYTE parityOf(LineSettings::Parity parity) {
    switch (parity) {
        case LineSettings::Parity::Even:
            return EVENPARITY;
        case LineSettings::Parity::Odd:
            return ODDPARITY;
        case LineSettings::Parity::Mark:
            return MARKPARITY;
        case LineSettings::Parity::Space:
            return SPACEPARITY;
        case LineSettings::Parity::None:
            break;
    }
    return NOPARITY;
}

BYTE stopBitsOf(LineSettings::StopBits stopBits) {
    switch (stopBits) {
        case LineSettings::StopBits::OneAndHalf:
            return ONE5STOPBITS;
        case LineSettings::StopBits::Two:
            return TWOSTOPBITS;
        case LineSettings::StopBits::One:
            break;
    }
    return ONESTOPBIT;
}

std::string lossReason(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_BAD_COMMAND:
        case ERROR_GEN_FAILURE:
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_DEVICE_REMOVED:
        case ERROR_FILE_NOT_FOUND:
            return "the device was removed or stopped working";
        default:
            return "the line was hung up or the device stopped answering";
    }
}

// Bytes still in the driver's output queue.
DWORD bytesInDriver(HANDLE port) {
    DWORD errors = 0;
    COMSTAT status{};
    return ::ClearCommError(port, &errors, &status) ? status.cbOutQue : 0;
}

// Ends an I/O of ours on `port` and waits until the system has let go of
// its buffer.
void cancelAndWait(HANDLE port, OVERLAPPED& io) {
    ::CancelIoEx(port, &io);
    DWORD ignored = 0;
    ::GetOverlappedResult(port, &io, &ignored, TRUE);
}

}  // namespace

WindowsSerialLine::WindowsSerialLine(LineInbox& inbox) : inbox_(inbox) {
    wake_ = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    read_.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    write_.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!wake_ || !read_.hEvent || !write_.hEvent) return;  // open() says why
    // One reader for the driver's whole life, as on POSIX: no thread start
    // between the installer's click and the first byte.
    reader_ = std::thread([this] { watch(); });
}

WindowsSerialLine::~WindowsSerialLine() {
    close();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (reader_.joinable()) {
        ::SetEvent(wake_);
        reader_.join();
    }
    for (HANDLE event : {wake_, read_.hEvent, write_.hEvent})
        if (event) ::CloseHandle(event);
}

PortOpenError WindowsSerialLine::open(const std::string& device, const LineSettings& settings) {
    {
        std::unique_lock lock(mutex_);
        if (port_ != INVALID_HANDLE_VALUE) return {};
        if (lost_ != INVALID_HANDLE_VALUE) handOver(lock);  // the reader closes a lost device first
    }
    if (!reader_.joinable())
        return {PortOpenError::Kind::Other, device,
                "the line cannot be watched: the system gave no event objects"};
    const HANDLE port = openComPortAlone(device);
    if (port == INVALID_HANDLE_VALUE) return portOpenError(device, lastSystemError());
    if (PortOpenError e = configure(port, device, settings); e.kind != PortOpenError::Kind::None) {
        ::CloseHandle(port);
        return e;
    }
    device_ = device;
    settings_ = settings;
    inbox_.opened();
    std::unique_lock lock(mutex_);
    port_ = port;
    pending_.clear();
    handOver(lock);  // a read is waiting before the first byte is sent
    return {};
}

PortOpenError WindowsSerialLine::configure(HANDLE port, const std::string& device,
                                           const LineSettings& settings) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(port, &dcb)) return portOpenError(device, lastSystemError());
    saved_ = dcb;

    dcb.BaudRate = static_cast<DWORD>(settings.baud);
    dcb.ByteSize = static_cast<BYTE>(settings.dataBits);
    dcb.Parity = parityOf(settings.parity);
    dcb.StopBits = stopBitsOf(settings.stopBits);
    dcb.fBinary = TRUE;
    dcb.fParity = settings.parity != LineSettings::Parity::None;
    // No flow control of any kind; the modem lines keep the port's defaults
    // unless those defaults were a handshake.
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    if (dcb.fRtsControl == RTS_CONTROL_HANDSHAKE || dcb.fRtsControl == RTS_CONTROL_TOGGLE)
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
    if (dcb.fDtrControl == DTR_CONTROL_HANDSHAKE) dcb.fDtrControl = DTR_CONTROL_ENABLE;
    // Every byte as it came: nothing replaced, nothing dropped, and a line
    // error does not stop the reads that follow.
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    if (!::SetCommState(port, &dcb))
        return {PortOpenError::Kind::Other, device,
                "the line settings (" + std::to_string(settings.baud) +
                    " baud) are not supported: " + systemWords(::GetLastError())};

    // No time limits: a read returns when it has the bytes it asked for, a
    // write when the device took it (no flow control can hold it). The reader
    // asks for one byte, which returns the moment the unit sends, and then
    // for exactly as many as are waiting, which returns at once. (The
    // documented "return on the first byte" timeouts are not kept by every
    // driver: wine's waits out the whole time with the byte in hand.)
    COMMTIMEOUTS timeouts{};
    if (!::SetCommTimeouts(port, &timeouts)) return portOpenError(device, lastSystemError());
    ::SetupComm(port, 4096, 4096);  // a wish; the driver may keep its own sizes
    return {};
}

void WindowsSerialLine::handOver(std::unique_lock<std::mutex>& lock) {
    const unsigned generation = ++generation_;
    lock.unlock();
    ::SetEvent(wake_);
    lock.lock();
    readerMoved_.wait(lock, [&] { return readerGeneration_ == generation || stopping_; });
}

void WindowsSerialLine::write(const std::string& bytes) {
    {
        std::lock_guard lock(mutex_);
        if (port_ == INVALID_HANDLE_VALUE || bytes.empty()) return;
        pending_ += bytes;
        if (writing_) return;  // the reader starts it when the one under way is done
        startWrite();
    }
    ::SetEvent(wake_);  // the reader waits for the write's end too
}

void WindowsSerialLine::startWrite() {
    if (pending_.empty() || port_ == INVALID_HANDLE_VALUE) return;
    inFlight_ = std::exchange(pending_, {});
    if (::WriteFile(port_, inFlight_.data(), static_cast<DWORD>(inFlight_.size()), nullptr,
                    &write_) ||
        ::GetLastError() == ERROR_IO_PENDING) {
        writing_ = true;  // done now or later: finishWrite takes its result
        return;
    }
    inFlight_.clear();  // a dead line shows in the reader's read
}

void WindowsSerialLine::finishWrite() {
    if (!writing_ || !HasOverlappedIoCompleted(&write_)) return;
    DWORD written = 0;
    const bool done = ::GetOverlappedResult(port_, &write_, &written, FALSE);
    writing_ = false;
    if (done && written < inFlight_.size()) pending_.insert(0, inFlight_.substr(written));
    inFlight_.clear();
    startWrite();
}

void WindowsSerialLine::close() {
    {
        std::lock_guard lock(mutex_);
        if (port_ == INVALID_HANDLE_VALUE) return;
    }
    drainOutput();
    std::unique_lock lock(mutex_);
    const HANDLE port = std::exchange(port_, INVALID_HANDLE_VALUE);
    pending_.clear();
    handOver(lock);  // the reader ends its read and write on the device first
    if (port != INVALID_HANDLE_VALUE) {
        ::SetCommState(port, &saved_);  // leave the device as it was found
        ::CloseHandle(port);
    }
    lock.unlock();
    inbox_.closed();
}

// Lets the bytes already written leave before a close (see output_drain.h).
void WindowsSerialLine::drainOutput() {
    letOutputLeave(
        [this] {
            std::lock_guard lock(mutex_);
            if (port_ == INVALID_HANDLE_VALUE) return std::size_t{0};
            finishWrite();  // the reader may not have come to it yet
            return pending_.size() + (writing_ ? inFlight_.size() : 0) + bytesInDriver(port_);
        },
        settings_);
}

void WindowsSerialLine::watch() {
    HANDLE held = INVALID_HANDLE_VALUE;  // the device this thread reads
    unsigned heldGeneration = 0;
    for (;;) {
        bool stopping = false;
        unsigned generation = 0;
        HANDLE port = INVALID_HANDLE_VALUE;
        {
            std::lock_guard lock(mutex_);
            stopping = stopping_;
            generation = generation_;
            port = port_;
        }
        if (stopping || generation != heldGeneration) {
            letGo(held);
            held = port;
            heldGeneration = generation;
        }
        if (stopping) return;
        {
            std::lock_guard lock(mutex_);
            readerGeneration_ = heldGeneration;
        }
        readerMoved_.notify_all();

        std::array<HANDLE, 3> events{wake_};
        DWORD count = 1;
        if (held != INVALID_HANDLE_VALUE) {
            std::lock_guard reading(readMutex_);
            if (!takeCompletedRead(held)) continue;  // lost: let go of it
            events[count++] = read_.hEvent;
        }
        {
            std::lock_guard lock(mutex_);
            if (writing_) events[count++] = write_.hEvent;  // always on `held`: see letGo
        }
        ::WaitForMultipleObjects(count, events.data(), FALSE, INFINITE);

        std::lock_guard lock(mutex_);
        if (generation_ == heldGeneration) finishWrite();
    }
}

void WindowsSerialLine::letGo(HANDLE port) {
    if (port == INVALID_HANDLE_VALUE) return;
    {
        std::lock_guard reading(readMutex_);
        if (reading_) cancelAndWait(port, read_);
        reading_ = false;
    }
    std::lock_guard lock(mutex_);
    if (writing_) cancelAndWait(port, write_);
    writing_ = false;
    inFlight_.clear();
    if (lost_ == port) {  // nobody else holds it: close it here
        ::CloseHandle(port);
        lost_ = INVALID_HANDLE_VALUE;
    }
}

bool WindowsSerialLine::startRead(HANDLE port) {
    if (::ReadFile(port, readBuffer_.data(), 1, nullptr, &read_) ||
        ::GetLastError() == ERROR_IO_PENDING) {
        reading_ = true;
        return true;
    }
    lose(port, lossReason(::GetLastError()));
    return false;
}

bool WindowsSerialLine::takeCompletedRead(HANDLE port) {
    for (;;) {
        if (!reading_ && !startRead(port)) return false;
        if (!HasOverlappedIoCompleted(&read_)) return true;
        const auto at = steady_clock::now();  // under readMutex_: never before an earlier read
        DWORD n = 0;
        const bool done = ::GetOverlappedResult(port, &read_, &n, FALSE);
        reading_ = false;
        if (!done || n == 0) {  // an empty read without time limits: the line is gone
            lose(port, lossReason(done ? ERROR_BROKEN_PIPE : ::GetLastError()));
            return false;
        }
        const DWORD rest = takeWaiting(port, n);
        inbox_.arrive(at, std::string_view(readBuffer_.data(), n + rest));
    }
}

DWORD WindowsSerialLine::takeWaiting(HANDLE port, DWORD offset) {
    DWORD errors = 0;
    COMSTAT status{};
    if (!::ClearCommError(port, &errors, &status) || status.cbInQue == 0) return 0;
    const DWORD wanted = std::min<DWORD>(status.cbInQue, readBuffer_.size() - offset);
    DWORD n = 0;
    if (!::ReadFile(port, readBuffer_.data() + offset, wanted, nullptr, &read_) &&
        ::GetLastError() != ERROR_IO_PENDING)
        return 0;  // the next read says what went wrong
    return ::GetOverlappedResult(port, &read_, &n, TRUE) ? n : 0;  // there already: no wait
}

void WindowsSerialLine::readNow() {
    std::unique_lock reading(readMutex_, std::try_to_lock);
    if (!reading) return;  // the reader thread is taking it right now
    HANDLE port = INVALID_HANDLE_VALUE;
    {
        std::lock_guard lock(mutex_);
        port = port_;
    }
    // A read under way is always on the device open now: a close or a loss
    // lets the reader end it before another device is opened.
    if (port != INVALID_HANDLE_VALUE && reading_) takeCompletedRead(port);
}

// Under readMutex_, on either thread. The device is closed by the reader
// thread once it has ended its own I/O on it.
void WindowsSerialLine::lose(HANDLE port, const std::string& reason) {
    {
        std::lock_guard lock(mutex_);
        if (port_ != port) return;  // closed on purpose meanwhile
        port_ = INVALID_HANDLE_VALUE;
        ++generation_;
        pending_.clear();
        lost_ = port;
    }
    ::SetEvent(wake_);
    inbox_.closed(LineLoss{device_, reason});
}

}  // namespace quarvo::qt_platform
