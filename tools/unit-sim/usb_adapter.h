#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "monotonic_time.h"

// A USB serial adapter between the unit and the PC: what the unit puts on
// the line reaches the PC only in batches, at the ticks of a free-running
// latency timer (an FTDI chip every 16 ms by default), or at once when the
// chip's receive buffer is full. A latency of 0 hands every byte over as it
// comes, as a real COM port does. Only the unit's direction is batched: the
// PC's bytes reach the unit as they are written.
class UsbAdapter {
  public:
    using Sink = std::function<void(std::string_view)>;

    // An FTDI chip sends a USB packet once 62 payload bytes are waiting.
    static constexpr size_t kPacketPayload = 62;

    UsbAdapter(Nanos latency, Nanos epoch, Sink sink)
        : latency_(latency), epoch_(epoch), sink_(std::move(sink)) {}

    // A byte (or a burst) arrived from the unit's line at `now`.
    void receive(std::string_view bytes, Nanos now);
    // When the next batch is due, if bytes are held.
    std::optional<Nanos> nextDeadline() const;
    // Hands the held bytes over if their tick has come.
    void service(Nanos now);
    // Hands everything held over now (the line is about to be hung up).
    void flush();

  private:
    Nanos nextTickAfter(Nanos moment) const;

    Nanos latency_;
    Nanos epoch_;
    Sink sink_;
    std::string held_;
    Nanos dueAt_ = 0;
};
