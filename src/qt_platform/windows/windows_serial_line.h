#pragma once
// The serial device through Windows' own calls, the twin of the POSIX
// driver: COMn opened exclusively with DTR and RTS raised, a reader thread
// for the driver's whole life that keeps one read waiting on the device and
// stamps each burst the moment the read completes, writes handed over
// without waiting, a close that lets written bytes leave the adapter, and a
// lost line (adapter pulled, a write that failed) closed and said once.
//
// The reader keeps a read of one byte waiting, which returns the moment the
// unit sends; what came with it is taken at once. So the reader sleeps in the
// system until the unit sends and nothing polls. Only the reader thread
// starts reads: Windows cancels a thread's pending I/O when the thread ends.
// Whenever the window's thread looks at the line it takes a read that has
// completed (readNow), so a reader thread waiting for a processor delays the
// first byte of a burst at least (docs/timing-model.md).
//
// No wait is without a limit: the hand-over to the reader
// (reader_hand_over.h), a cancelled read or write (a slot whose I/O a slow
// driver completes late is set aside, see overlapped_slot.h), and the read
// of the bytes the driver says are waiting.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "qt_platform/line_driver.h"
#include "qt_platform/reader_hand_over.h"
#include "qt_platform/windows/overlapped_slot.h"

namespace quarvo::qt_platform {

class WindowsSerialLine : public LineDriver {
  public:
    explicit WindowsSerialLine(LineInbox& inbox);
    ~WindowsSerialLine() override;
    WindowsSerialLine(const WindowsSerialLine&) = delete;
    WindowsSerialLine& operator=(const WindowsSerialLine&) = delete;

    PortOpenError open(const std::string& device, const LineSettings& settings) override;
    void close() override;
    void write(const std::string& bytes) override;
    void readNow() override;
    // PurgeComm: bytes the driver holds beyond the read kept waiting would
    // otherwise outlive a flush.
    void purgeInput() override;

  private:
    using Generation = ReaderHandOver::Generation;

    // How a read ended.
    struct ReadEnd {
        enum class Kind { Bytes, Aborted, Failed, Empty } kind = Kind::Empty;
        DWORD count = 0;                           // Bytes: how many, at the start of the read slot
        DWORD error = 0;                           // Failed: the system's code
        std::chrono::steady_clock::time_point at;  // Bytes: when they were taken
    };

    PortOpenError configure(HANDLE port, const std::string& device, const LineSettings& settings);
    void watch();  // the reader thread, for the driver's whole life
    // Publishes port_ as it is now to the reader and waits, within the
    // limit, until it has taken it up.
    ReaderHandOver::Outcome handOver(std::unique_lock<std::mutex>& lock);

    // --- reader thread, under readMutex_
    // Takes what the reads brought and keeps the next read waiting; false
    // when the line is lost.
    bool serviceRead(HANDLE port);
    // Starts the read of one byte; an error is the read's end.
    std::optional<ReadEnd> startRead(HANDLE port);
    // Reads the bytes the driver says are waiting into the read slot from
    // `offset`, waiting no longer than a limit; their count.
    DWORD takeWaiting(HANDLE port, DWORD offset);

    // --- either thread, under readMutex_: the result of the completed read
    ReadEnd collectRead(HANDLE port);

    // --- under mutex_
    // Hands the pending bytes to the device; takes the result of a write that
    // has ended and starts the next. A write that fails loses the line.
    void startWrite();
    void finishWrite();
    // The line is lost: closes port_ for this program (the reader closes the
    // device once its own I/O on it has ended) and says why, once.
    void loseLocked(const std::string& reason);

    // On the reader thread: ends its own I/O on a device it lets go of (each
    // within its limit), and closes the device if it was lost.
    void letGo(HANDLE port);
    // Under readMutex_: the line on `port` is lost, unless closed meanwhile.
    void lose(HANDLE port, const std::string& reason);
    void drainOutput();

    LineInbox& inbox_;
    std::mutex mutex_;      // guards port_, toClose_, pending_, the write, handOver_
    std::mutex readMutex_;  // one reader at a time, so stamps follow the bytes' order
    HANDLE port_ = INVALID_HANDLE_VALUE;
    HANDLE wake_ = nullptr;  // wakes the reader thread: a new device, more to write, or stop
    // Devices lost, or closed while the reader was held up: the reader closes
    // them once its own I/O on them has ended.
    std::vector<HANDLE> toClose_;

    // Guarded by readMutex_.
    std::unique_ptr<OverlappedSlot> read_;  // the read kept waiting on the device
    bool reading_ = false;
    HANDLE readingOn_ = INVALID_HANDLE_VALUE;
    std::optional<ReadEnd> collected_;  // taken by readNow, the rest left to the reader
    int abortsInARow_ = 0;

    // Guarded by mutex_.
    std::unique_ptr<OverlappedSlot> write_;
    bool writing_ = false;
    HANDLE writingOn_ = INVALID_HANDLE_VALUE;
    int writeAborts_ = 0;
    std::string pending_;            // written, not yet handed to the device
    std::size_t lastWriteSize_ = 0;  // bytes of the last write since the last drain

    SlotsSetAside setAside_;  // reader thread only (and the destructor after it ended)
    ReaderHandOver handOver_;
    std::thread reader_;
    std::string device_;
    LineSettings settings_;
    DCB saved_{};  // the device's settings before this program set its own
};

}  // namespace quarvo::qt_platform
