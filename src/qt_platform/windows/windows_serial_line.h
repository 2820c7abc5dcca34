#pragma once
// The serial device through Windows' own calls, the twin of the POSIX
// driver: COMn opened exclusively, a reader thread for the driver's whole
// life that keeps one read waiting on the device and stamps each burst the
// moment the read completes, writes handed over without waiting, a close
// that lets written bytes leave, and a lost line (adapter pulled) closed and
// said once.
//
// The reader keeps a read of one byte waiting, which returns the moment the
// unit sends; what came with it is taken at once. So the reader sleeps in the
// system until the unit sends and nothing polls. Whenever the window's thread looks
// at the line it also takes a read that has completed (readNow): a reader
// thread that waits for a processor then delays nothing (docs/timing-model.md).

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "qt_platform/line_driver.h"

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

  private:
    PortOpenError configure(HANDLE port, const std::string& device, const LineSettings& settings);
    void watch();  // the reader thread, for the driver's whole life
    // Makes the reader take up port_ as it is now, and waits until it has.
    void handOver(std::unique_lock<std::mutex>& lock);
    // Under readMutex_: starts the next read; false when the line is lost.
    bool startRead(HANDLE port);
    // Under readMutex_: takes a read that has completed, if any, with what
    // came after its byte; false when the line is lost.
    bool takeCompletedRead(HANDLE port);
    // Under readMutex_: reads the bytes waiting now into readBuffer_ from
    // `offset`; their count.
    DWORD takeWaiting(HANDLE port, DWORD offset);
    // Under mutex_: hands the pending bytes to the device; takes the result
    // of a write that has ended and starts the next.
    void startWrite();
    void finishWrite();
    // On the reader thread: ends its own I/O on a device it lets go of, and
    // closes the device if it was lost. Open and close wait until it has, so
    // a read or write under way is always on the device the reader holds.
    void letGo(HANDLE port);
    // Under readMutex_: the line is lost; says why once.
    void lose(HANDLE port, const std::string& reason);
    void drainOutput();

    LineInbox& inbox_;
    std::mutex mutex_;      // guards port_, pending_, the write, the generations and stopping_
    std::mutex readMutex_;  // one reader at a time, so stamps follow the bytes' order
    HANDLE port_ = INVALID_HANDLE_VALUE;
    HANDLE wake_ = nullptr;  // wakes the reader thread: a new device, more to write, or stop

    HANDLE lost_ = INVALID_HANDLE_VALUE;  // a lost device the reader has yet to close

    // Guarded by readMutex_.
    OVERLAPPED read_{};  // the read kept waiting on the device
    bool reading_ = false;
    std::array<char, 4096> readBuffer_{};

    // Guarded by mutex_.
    OVERLAPPED write_{};
    bool writing_ = false;
    std::string inFlight_;  // the bytes of the write under way
    std::string pending_;   // written, not yet handed to the device

    unsigned generation_ = 0;
    unsigned readerGeneration_ = 0;
    std::condition_variable readerMoved_;
    bool stopping_ = false;
    std::thread reader_;
    std::string device_;
    LineSettings settings_;
    DCB saved_{};  // the device's settings before this program set its own
};

}  // namespace quarvo::qt_platform
