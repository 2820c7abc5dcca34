#pragma once
// What a serial port tells a line trace: every chunk that crossed the line
// in either direction, and the port opening, closing and dying, each with
// the moment it happened. The port calls it from the window's thread (what
// the PC sends, open, close) and from its reader thread (what arrives, a
// lost line), so an implementation guards itself.
//
// A port records the kinds of the line: Opened (text: the device),
// OpenFailed (the device and the system's reason), Sent (the bytes the PC
// wrote, as written), Received (the bytes that arrived in one chunk, as
// stamped), Closed (the PC closed the port) and Lost (why the line died:
// adapter pulled, unit gone). Truncated and Outcome belong to the trace
// itself, which adds them.

#include <chrono>
#include <string_view>

#include "core/trace/trace_record.h"

namespace quarvo {

class LineRecorder {
  public:
    using Clock = std::chrono::steady_clock;
    virtual ~LineRecorder() = default;
    virtual void record(TraceEvent::Kind event, Clock::time_point at, std::string_view text) = 0;
};

}  // namespace quarvo
