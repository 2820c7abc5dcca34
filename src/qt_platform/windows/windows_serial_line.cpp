#include "qt_platform/windows/windows_serial_line.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <utility>

#include "qt_platform/opening_failures.h"
#include "qt_platform/output_drain.h"
#include "qt_platform/port_open_reasons.h"
#include "qt_platform/windows/com_port_file.h"

namespace quarvo::qt_platform {

namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long a cancelled read or write may take to end before its slot is set
// aside; a driver ends one in microseconds.
constexpr auto kCancelLimit = 500ms;
// How long the read of bytes the driver counts as waiting may take.
constexpr auto kWaitingBytesLimit = 100ms;
// Windows' own USB CDC driver was seen to end a wait as aborted without cause:
// one abort is a reason to look again; aborts in a row mean the device is gone.
constexpr int kAbortsThatMeanLost = 3;
// The most an adapter holds beyond what the COM driver counts: one USB packet.
constexpr std::size_t kAdapterBuffer = 64;
constexpr std::size_t kReadRoom = 4096;

const char* const kRemoved = "the device was removed or stopped working";
const char* const kHungUp = "the line was hung up or the device stopped answering";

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

// The codes a COM driver gives once its device is unplugged.
bool meansRemoved(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_BAD_COMMAND:
        case ERROR_GEN_FAILURE:
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_DEVICE_REMOVED:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_INVALID_HANDLE:
            return true;
        default:
            return false;
    }
}

std::string lossReason(DWORD error) {
    if (meansRemoved(error)) return kRemoved;
    return std::string(kHungUp) + " (" + systemWords(error) + ")";
}

// Bytes still in the driver's output queue.
DWORD bytesInDriver(HANDLE port) {
    DWORD errors = 0;
    COMSTAT status{};
    return ::ClearCommError(port, &errors, &status) ? status.cbOutQue : 0;
}

std::unique_ptr<OverlappedSlot> freshReadSlot() {
    auto slot = std::make_unique<OverlappedSlot>();
    slot->bytes.resize(kReadRoom);
    return slot;
}

}  // namespace

WindowsSerialLine::WindowsSerialLine(LineInbox& inbox)
    : inbox_(inbox), read_(freshReadSlot()), write_(std::make_unique<OverlappedSlot>()) {
    wake_ = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!wake_ || !read_->usable() || !write_->usable()) return;  // open() says why
    // One reader for the driver's whole life, as on POSIX: no thread start
    // between the installer's click and the first byte.
    reader_ = std::thread([this] { watch(); });
}

WindowsSerialLine::~WindowsSerialLine() {
    close();
    {
        std::lock_guard lock(mutex_);
        handOver_.stop();
    }
    if (reader_.joinable()) {
        ::SetEvent(wake_);
        reader_.join();  // its own waits all have limits
    }
    for (HANDLE port : toClose_) ::CloseHandle(port);
    setAside_.release(kCancelLimit);
    if (wake_) ::CloseHandle(wake_);
}

PortOpenError WindowsSerialLine::open(const std::string& device, const LineSettings& settings) {
    {
        std::unique_lock lock(mutex_);
        if (port_ != INVALID_HANDLE_VALUE) return {};
        if (!toClose_.empty()) {
            // The reader closes a lost device first: a handle kept open would
            // make the adapter, plugged in again, refuse us as "in use".
            handOver_.publish();
            handOver(lock);
        }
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
    lastWriteSize_ = 0;
    writeAborts_ = 0;
    const Generation opened = handOver_.publish();
    switch (handOver(lock)) {  // a read is waiting before the first byte is sent
        case ReaderHandOver::Outcome::TakenUp:
            break;
        case ReaderHandOver::Outcome::ReaderStopped:
            return {};  // only while the driver itself ends
        case ReaderHandOver::Outcome::TimedOut:
            // The reader closes the device when it comes round; the open ends now, said.
            toClose_.push_back(std::exchange(port_, INVALID_HANDLE_VALUE));
            handOver_.publish();
            lock.unlock();
            ::SetEvent(wake_);
            inbox_.closed();
            return readerDidNotStart(device, ReaderHandOver::kLimit);
    }
    if (handOver_.published() == opened) return {};
    lock.unlock();
    return lostWhileOpening(inbox_, device, kRemoved);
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
    // No flow control of any kind. DTR and RTS are raised, as a POSIX system
    // raises them when it opens a serial device, whatever the last program
    // left them at: some units' cables draw their line driver's power from them.
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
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

ReaderHandOver::Outcome WindowsSerialLine::handOver(std::unique_lock<std::mutex>& lock) {
    const Generation generation = handOver_.published();
    lock.unlock();
    ::SetEvent(wake_);
    lock.lock();
    return handOver_.waitForReader(lock, generation, ReaderHandOver::kLimit);
}

void WindowsSerialLine::write(const std::string& bytes) {
    {
        std::lock_guard lock(mutex_);
        if (port_ == INVALID_HANDLE_VALUE || bytes.empty()) return;
        pending_ += bytes;
        lastWriteSize_ = std::min(bytes.size(), kAdapterBuffer);
        startWrite();  // unless one is under way: the reader starts it when that one ends
    }
    ::SetEvent(wake_);  // the reader waits for the write's end too
}

void WindowsSerialLine::startWrite() {
    if (writing_ || pending_.empty() || port_ == INVALID_HANDLE_VALUE) return;
    write_->prepare();
    write_->bytes = std::exchange(pending_, {});
    if (::WriteFile(port_, write_->bytes.data(), static_cast<DWORD>(write_->bytes.size()), nullptr,
                    &write_->io) ||
        ::GetLastError() == ERROR_IO_PENDING) {
        writing_ = true;  // done now or later: finishWrite takes its result
        writingOn_ = port_;
        return;
    }
    const DWORD error = ::GetLastError();
    write_->bytes.clear();
    loseLocked(lossReason(error));  // the bytes did not leave: never silently
}

void WindowsSerialLine::finishWrite() {
    if (!writing_ || writingOn_ != port_ || !write_->completed()) return;
    DWORD written = 0;
    const bool done = ::GetOverlappedResult(port_, &write_->io, &written, FALSE);
    const DWORD error = done ? 0 : ::GetLastError();
    writing_ = false;
    std::string sent = std::exchange(write_->bytes, {});
    if (!done && !(error == ERROR_OPERATION_ABORTED && ++writeAborts_ < kAbortsThatMeanLost)) {
        loseLocked(lossReason(error));
        return;
    }
    if (done) writeAborts_ = 0;
    if (written < sent.size()) pending_.insert(0, sent.substr(written));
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
    handOver_.publish();
    // The reader ends its read and write on the device first; one held up in
    // the system closes the device itself when it comes round.
    const bool letGoOf = handOver(lock) != ReaderHandOver::Outcome::TimedOut;
    if (port != INVALID_HANDLE_VALUE) {  // else lost while its output left
        ::SetCommState(port, &saved_);   // leave the device as it was found
        if (letGoOf) {
            ::CloseHandle(port);
        } else {
            toClose_.push_back(port);
        }
    }
    lock.unlock();
    inbox_.closed();
}

// Lets the bytes already written leave before a close (see output_drain.h),
// the last of them out of the adapter as well.
void WindowsSerialLine::drainOutput() {
    std::size_t inAdapter = 0;
    {
        std::lock_guard lock(mutex_);
        inAdapter = std::exchange(lastWriteSize_, 0);
    }
    letOutputLeave(
        [this] {
            std::lock_guard lock(mutex_);
            if (port_ == INVALID_HANDLE_VALUE) return std::size_t{0};
            finishWrite();  // the reader may not have come to it yet
            return pending_.size() + (writing_ ? write_->bytes.size() : 0) + bytesInDriver(port_);
        },
        settings_, inAdapter);
}

void WindowsSerialLine::watch() {
    HANDLE held = INVALID_HANDLE_VALUE;  // the device this thread reads
    Generation heldGeneration = 0;
    for (;;) {
        bool stopping = false;
        Generation generation = 0;
        HANDLE port = INVALID_HANDLE_VALUE;
        {
            std::lock_guard lock(mutex_);
            stopping = handOver_.stopping();
            generation = handOver_.published();
            port = port_;
        }
        if (stopping || generation != heldGeneration) {
            letGo(held);
            held = port;
            heldGeneration = generation;
        }
        if (stopping) return;
        setAside_.freeCompleted();

        std::array<HANDLE, 3> events{wake_};
        DWORD count = 1;
        if (held != INVALID_HANDLE_VALUE) {
            std::lock_guard reading(readMutex_);
            // Lost: let go of it, then take up what follows. So a device
            // that fails at once (an adapter pulled as the port opened) is
            // known to the open before it returns.
            if (!serviceRead(held)) continue;
            events[count++] = read_->io.hEvent;
        }
        {
            std::lock_guard lock(mutex_);
            handOver_.takeUp(heldGeneration);  // a read is waiting on it now
            if (writing_) events[count++] = write_->io.hEvent;
        }
        handOver_.notifyReaderMoved();
        // The reader's own idle wait: the unit, a write's end or the window's thread wakes it.
        ::WaitForMultipleObjects(count, events.data(), FALSE, INFINITE);

        std::lock_guard lock(mutex_);
        if (handOver_.published() == heldGeneration) finishWrite();
    }
}

void WindowsSerialLine::letGo(HANDLE port) {
    if (port != INVALID_HANDLE_VALUE) {
        std::lock_guard reading(readMutex_);
        if (reading_ && !cancelWithin(port, *read_, kCancelLimit)) {
            setAside_.keep(std::exchange(read_, freshReadSlot()));
        }
        reading_ = false;
        collected_.reset();
        abortsInARow_ = 0;
    }
    std::lock_guard lock(mutex_);
    // A write on a device no longer open (the one let go of, or one a close
    // could not wait for) is ended too.
    if (writing_ && writingOn_ != port_) {
        if (!cancelWithin(writingOn_, *write_, kCancelLimit))
            setAside_.keep(std::exchange(write_, std::make_unique<OverlappedSlot>()));
        writing_ = false;
        write_->bytes.clear();
        startWrite();  // what waits for the device open now
    }
    // Nobody reads or writes these any more.
    for (HANDLE lost : toClose_) ::CloseHandle(lost);
    toClose_.clear();
}

bool WindowsSerialLine::serviceRead(HANDLE port) {
    for (;;) {
        std::optional<ReadEnd> end = std::exchange(collected_, std::nullopt);
        const bool takenByReadNow = end.has_value();
        if (!end && !reading_) end = startRead(port);
        if (!end) {
            if (!read_->completed()) return true;  // waiting for the unit
            end = collectRead(port);
        }
        switch (end->kind) {
            case ReadEnd::Kind::Bytes: {
                abortsInARow_ = 0;
                if (takenByReadNow) {  // its bytes are in the inbox already
                    const auto at = steady_clock::now();
                    if (const DWORD rest = takeWaiting(port, 0); rest > 0)
                        inbox_.arrive(at, std::string_view(read_->bytes.data(), rest));
                } else {
                    const DWORD rest = takeWaiting(port, end->count);
                    inbox_.arrive(end->at,
                                  std::string_view(read_->bytes.data(), end->count + rest));
                }
                continue;
            }
            case ReadEnd::Kind::Aborted: {
                if (++abortsInARow_ >= kAbortsThatMeanLost) {
                    lose(port, kRemoved);
                    return false;
                }
                DWORD errors = 0;
                COMSTAT status{};
                ::ClearCommError(port, &errors, &status);
                continue;  // read again
            }
            case ReadEnd::Kind::Failed:
                lose(port, lossReason(end->error));
                return false;
            case ReadEnd::Kind::Empty:  // an empty read without time limits: the line is gone
                lose(port, kHungUp);
                return false;
        }
    }
}

std::optional<WindowsSerialLine::ReadEnd> WindowsSerialLine::startRead(HANDLE port) {
    if (!read_->usable()) return ReadEnd{ReadEnd::Kind::Failed, 0, ERROR_NOT_ENOUGH_MEMORY, {}};
    read_->prepare();
    if (::ReadFile(port, read_->bytes.data(), 1, nullptr, &read_->io) ||
        ::GetLastError() == ERROR_IO_PENDING) {
        reading_ = true;
        readingOn_ = port;
        return std::nullopt;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_OPERATION_ABORTED) return ReadEnd{ReadEnd::Kind::Aborted, 0, error, {}};
    return ReadEnd{ReadEnd::Kind::Failed, 0, error, {}};
}

WindowsSerialLine::ReadEnd WindowsSerialLine::collectRead(HANDLE port) {
    ReadEnd end;
    end.at = steady_clock::now();  // under readMutex_: never before an earlier read
    DWORD n = 0;
    const bool done = ::GetOverlappedResult(port, &read_->io, &n, FALSE);
    const DWORD error = done ? 0 : ::GetLastError();
    reading_ = false;
    if (done) {
        end.kind = n > 0 ? ReadEnd::Kind::Bytes : ReadEnd::Kind::Empty;
        end.count = n;
    } else {
        end.kind =
            error == ERROR_OPERATION_ABORTED ? ReadEnd::Kind::Aborted : ReadEnd::Kind::Failed;
        end.error = error;
    }
    return end;
}

DWORD WindowsSerialLine::takeWaiting(HANDLE port, DWORD offset) {
    DWORD errors = 0;
    COMSTAT status{};
    if (!::ClearCommError(port, &errors, &status) || status.cbInQue == 0) return 0;
    const DWORD wanted =
        std::min<DWORD>(status.cbInQue, static_cast<DWORD>(read_->bytes.size()) - offset);
    if (wanted == 0) return 0;
    read_->prepare();
    if (!::ReadFile(port, read_->bytes.data() + offset, wanted, nullptr, &read_->io) &&
        ::GetLastError() != ERROR_IO_PENDING)
        return 0;  // the next read says what went wrong
    // The bytes are there already, so this read ends at once; a driver whose
    // count was more than it had is not waited for.
    if (::WaitForSingleObject(read_->io.hEvent, static_cast<DWORD>(kWaitingBytesLimit.count())) !=
            WAIT_OBJECT_0 &&
        !cancelWithin(port, *read_, kCancelLimit)) {
        // Still under way: the slot is set aside; the bytes before `offset`
        // (the system does not touch them) go on in a fresh one.
        std::unique_ptr<OverlappedSlot> fresh = freshReadSlot();
        std::copy_n(read_->bytes.begin(), offset, fresh->bytes.begin());
        setAside_.keep(std::exchange(read_, std::move(fresh)));
        return 0;
    }
    DWORD n = 0;
    ::GetOverlappedResult(port, &read_->io, &n, FALSE);  // a cancelled read keeps what it had
    return std::min(n, wanted);
}

void WindowsSerialLine::readNow() {
    std::unique_lock reading(readMutex_, std::try_to_lock);
    if (!reading) return;  // the reader thread is taking it right now
    HANDLE port = INVALID_HANDLE_VALUE;
    {
        std::lock_guard lock(mutex_);
        port = port_;
    }
    // Only the completed read's result: starting reads is the reader's.
    if (port == INVALID_HANDLE_VALUE || !reading_ || readingOn_ != port || collected_ ||
        !read_->completed())
        return;
    const ReadEnd end = collectRead(port);
    if (end.kind == ReadEnd::Kind::Bytes)
        inbox_.arrive(end.at, std::string_view(read_->bytes.data(), end.count));
    collected_ = end;
    ::SetEvent(wake_);  // the reader takes the rest and reads on
}

void WindowsSerialLine::purgeInput() {
    std::lock_guard lock(mutex_);
    if (port_ != INVALID_HANDLE_VALUE) ::PurgeComm(port_, PURGE_RXCLEAR);
}

void WindowsSerialLine::lose(HANDLE port, const std::string& reason) {
    std::lock_guard lock(mutex_);
    if (port_ != port) return;  // closed on purpose meanwhile
    loseLocked(reason);
}

// Under mutex_, on either thread. The device is closed by the reader thread
// once it has ended its own I/O on it. The loss reaches the inbox under
// mutex_, so an open that finds its device lost also finds the loss there.
void WindowsSerialLine::loseLocked(const std::string& reason) {
    if (port_ == INVALID_HANDLE_VALUE) return;
    toClose_.push_back(std::exchange(port_, INVALID_HANDLE_VALUE));
    handOver_.publish();
    pending_.clear();
    ::SetEvent(wake_);
    inbox_.closed(LineLoss{device_, reason});
}

}  // namespace quarvo::qt_platform
