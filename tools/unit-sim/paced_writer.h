#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "line_frame.h"

// Puts frames on the line at the speed of a serial line: each character
// leaves one character time after the one before (absolute deadlines, so
// a late wake-up does not push the rest of the frame back), and a frame's
// lead time is counted from the moment the line fell quiet.
class PacedWriter {
  public:
    using Sink = std::function<void(std::string_view)>;

    PacedWriter(Nanos charTime, Sink sink) : charTime_(charTime), sink_(std::move(sink)) {}

    void enqueue(LineFrame frame, Nanos now);
    bool idle() const { return queue_.empty(); }
    std::optional<Nanos> nextDeadline() const;
    // Writes whatever is due at `now`; returns the frames that are now fully out.
    std::vector<LineFrame> service(Nanos now);

  private:
    void arm(Nanos now);

    Nanos charTime_;
    Sink sink_;
    std::deque<LineFrame> queue_;
    size_t sent_ = 0;  // bytes of the head frame already out
    bool armed_ = false;
    Nanos dueAt_ = 0;
    Nanos lineQuietSince_ = 0;
};
