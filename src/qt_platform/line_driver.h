#pragma once
// What opens, closes and writes the serial device for NativeSerialPort, and reads
// it on a thread of its own: every burst that arrives is stamped at once and
// handed to the LineInbox. All calls come from the window's thread. Each
// system has one driver, built from its own calls with the same shape:
// posix/posix_serial_line.h and windows/windows_serial_line.h. Why a
// reader thread stamps and the window's thread reads too: docs/timing-model.md.

#include <memory>
#include <string>

#include "core/platform/serial_port.h"
#include "qt_platform/line_inbox.h"
#include "qt_platform/line_settings.h"

namespace quarvo::qt_platform {

class LineDriver {
  public:
    virtual ~LineDriver() = default;

    // Opening an open line does nothing; a line that was lost is opened anew.
    virtual PortOpenError open(const std::string& device, const LineSettings& settings) = 0;
    // Lets what was written leave first (bounded by its time on the line plus
    // a margin), then closes.
    virtual void close() = 0;
    // Hands the bytes over without waiting for them to leave.
    virtual void write(const std::string& bytes) = 0;
    // Takes what the device holds right now on the calling thread as well,
    // so input is seen on time even while the reader thread waits for a
    // processor. A driver that cannot does nothing.
    virtual void readNow() {}
    // Drops what the system's driver still holds of the input, where the
    // system keeps a buffer of its own that readNow does not empty.
    virtual void purgeInput() {}
};

// The driver of the system the program runs on.
std::unique_ptr<LineDriver> makeLineDriver(LineInbox& inbox);

}  // namespace quarvo::qt_platform
