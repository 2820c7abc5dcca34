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
//
// No call of the window's thread waits without a limit: the hand-over to the
// reader (reader_hand_over.h) ends after its limit with a said outcome, and a
// device the reader has not let go of by then is closed by the reader itself.

#include <termios.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "qt_platform/line_driver.h"
#include "qt_platform/posix/tty_calls.h"
#include "qt_platform/reader_hand_over.h"

namespace quarvo::qt_platform {

class PosixSerialLine : public LineDriver {
  public:
    explicit PosixSerialLine(LineInbox& inbox, TtyCalls& calls = systemTtyCalls(),
                             std::chrono::milliseconds handOverLimit = ReaderHandOver::kLimit);
    ~PosixSerialLine() override;
    PosixSerialLine(const PosixSerialLine&) = delete;
    PosixSerialLine& operator=(const PosixSerialLine&) = delete;

    PortOpenError open(const std::string& device, const LineSettings& settings) override;
    void close() override;
    void write(const std::string& bytes) override;
    void readNow() override;

  private:
    using Generation = ReaderHandOver::Generation;

    // An open device and what to put back when it closes.
    struct HeldDevice {
        int fd = -1;
        termios saved{};                  // its settings before this program set its own
        std::optional<int> latencyFlags;  // its flags before low latency was asked for
    };

    PortOpenError configure(HeldDevice& held, const std::string& device,
                            const LineSettings& settings);
    void watch();  // the reader thread, for the driver's whole life
    // Publishes fd_ as it is now to the reader and waits, within the limit,
    // until it has taken it up.
    ReaderHandOver::Outcome handOver(std::unique_lock<std::mutex>& lock);
    enum class ReadResult { Done, HungUp, Removed, Superseded };
    // Reads all the driver holds, each chunk stamped as it is read; stops
    // when the device of `generation` is no longer the one open.
    ReadResult readAvailable(int fd, Generation generation);
    bool readOnReaderThread(int fd, Generation generation);
    void writePending(Generation generation);
    void lose(Generation generation, const std::string& reason);
    void wakeReader();
    void drainOutput();
    // Leaves the device as it was found and closes it.
    static void putBackAndClose(HeldDevice& held);

    LineInbox& inbox_;
    TtyCalls& calls_;
    const std::chrono::milliseconds handOverLimit_;
    std::mutex mutex_;      // guards held_, pending_, handOver_ and lettingGo_
    std::mutex readMutex_;  // one reader at a time, so stamps follow the bytes' order;
                            // a loss closes the device only under it
    HeldDevice held_;       // fd -1 once closed, by either thread
    std::string pending_;   // written, not yet taken by the driver
    int wakeRead_ = -1;     // a pipe that wakes the reader thread: to write
    int wakeWrite_ = -1;    // more or to stop
    // Each open, close and loss makes a new generation of the device; the
    // reader tells which one it polls, so a closed device is never polled or
    // read again.
    ReaderHandOver handOver_;
    // Devices closed while the reader was held up: it closes them itself
    // once it comes round, as then it no longer uses them.
    std::vector<HeldDevice> lettingGo_;
    std::thread reader_;
    std::string device_;
    LineSettings settings_;
};

}  // namespace quarvo::qt_platform
