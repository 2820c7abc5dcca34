#pragma once
// The serial device through the system's own calls, read by a thread that
// does nothing but wait in poll() for the device and stamp what it reads.
// No event loop stands between the driver and the time stamp, so a record
// is stamped when it arrived even on a busy PC (an event loop in between
// was seen to come late by a whole record gap now and then).
//
// The window's thread opens, writes and closes; bytes the driver cannot take
// at once are left to the reader thread, which writes them as the driver
// makes room. Whenever the window's thread looks at the line it also reads
// what is there (readNow): a reader thread that waits for a processor, as it
// can on a busy or virtual machine, then delays nothing. A line that dies
// (hang-up, adapter pulled) is closed by the reader thread and its reason
// kept in the inbox. The reasoning behind the stamps and readNow:
// docs/timing-model.md, "Why the window's thread also reads the device".

#include <termios.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "qt_platform/line_driver.h"

namespace quarvo::qt_platform {

class PosixSerialLine : public LineDriver {
  public:
    explicit PosixSerialLine(LineInbox& inbox);
    ~PosixSerialLine() override;
    PosixSerialLine(const PosixSerialLine&) = delete;
    PosixSerialLine& operator=(const PosixSerialLine&) = delete;

    PortOpenError open(const std::string& device, const LineSettings& settings) override;
    void close() override;
    void write(const std::string& bytes) override;
    void readNow() override;

  private:
    PortOpenError configure(int fd, const std::string& device, const LineSettings& settings);
    void watch();  // the reader thread, for the driver's whole life
    // Makes the reader take up fd_ as it is now, and waits until it has.
    void handOver(std::unique_lock<std::mutex>& lock);
    enum class ReadResult { Done, HungUp, Removed };
    // Reads all the driver holds, each chunk stamped as it is read.
    ReadResult readAvailable(int fd);
    bool readOnReaderThread(int fd);
    void writePending(int fd);
    void lose(int fd, const std::string& reason);
    void wakeReader();
    void drainOutput();

    LineInbox& inbox_;
    std::mutex mutex_;      // guards fd_, pending_, the generations and stopping_
    std::mutex readMutex_;  // one reader at a time, so stamps follow the bytes' order;
                            // a loss closes the device only under it
    int fd_ = -1;           // -1 once closed, by either thread
    std::string pending_;   // written, not yet taken by the driver
    int wakeRead_ = -1;     // a pipe that wakes the reader thread: to write
    int wakeWrite_ = -1;    // more or to stop
    // Each open and close makes a new generation of fd_; the reader tells
    // which one it polls, so a closed device is never polled or read again.
    unsigned generation_ = 0;
    unsigned readerGeneration_ = 0;
    std::condition_variable readerMoved_;
    bool stopping_ = false;
    std::thread reader_;
    std::string device_;
    LineSettings settings_;
    termios saved_{};  // the device's settings before this program set its own
};

}  // namespace quarvo::qt_platform
