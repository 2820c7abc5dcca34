#pragma once
// A line trace kept in memory while an operation runs: the port records into
// it from both of its threads, and nothing touches a file until the
// operation has ended, so recording costs a lock and a copy per chunk.
//
// Bounded: once the bytes of the chunks recorded reach the limit (1 MB; a
// READ is about 700 bytes), one Truncated event says so and nothing more is
// kept but the outcome.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "core/device/operation_outcome.h"
#include "core/trace/line_recorder.h"
#include "core/trace/trace_record.h"

namespace quarvo {

inline constexpr std::size_t kTraceByteLimit = 1024 * 1024;

class LineTrace : public LineRecorder {
  public:
    explicit LineTrace(Clock::time_point start, std::size_t byteLimit = kTraceByteLimit);

    void record(TraceEvent::Kind event, Clock::time_point at, std::string_view text) override;

    // The trace as it stands: `header` (gathered by the caller while the
    // operation ran) and the bound, then the events in the order of their
    // times, with the operation's outcome (at `end`) as the last.
    TraceRecord finished(TraceRecord header, const OperationOutcome& outcome,
                         Clock::time_point end) const;

  private:
    std::int64_t microsecondsAt(Clock::time_point at) const;

    mutable std::mutex mutex_;
    std::vector<TraceEvent> events_;
    Clock::time_point start_;
    std::size_t byteLimit_;
    std::size_t bytes_ = 0;
    bool truncated_ = false;
};

// "done", "done, verified", "declined", "failed (timed out): <box text>".
std::string describeOutcome(const OperationOutcome& outcome);

}  // namespace quarvo
