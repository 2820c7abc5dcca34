#pragma once
// What a serial port tells a line trace: every chunk that crossed the line
// in either direction, and the port opening, closing and dying, each with
// the moment it happened. The port calls it from the window's thread (what
// the PC sends, open, close) and from its reader thread (what arrives, a
// lost line), so an implementation guards itself.

#include <chrono>
#include <string_view>

namespace quarvo {

enum class LineEvent {
    Opened,      // text: the device opened
    OpenFailed,  // text: the device and the system's reason
    Sent,        // text: the bytes the PC wrote, as written
    Received,    // text: the bytes that arrived in one chunk, as stamped
    Closed,      // the PC closed the port
    Lost,        // text: why the line died (adapter pulled, unit gone)
};

class LineRecorder {
  public:
    using Clock = std::chrono::steady_clock;
    virtual ~LineRecorder() = default;
    virtual void record(LineEvent event, Clock::time_point at, std::string_view text) = 0;
};

}  // namespace quarvo
