#pragma once
// What the link allows for the time the unit's answers take to reach the PC.
//
// Nearly every PC reaches the unit through a USB serial adapter, which hands
// the unit's bytes over in batches (an FTDI chip every 16 ms by default; CP210x
// and CH340 chips have timers of their own). An answer to "?" can then reach
// the PC a whole batch late, so a "?" sent again too soon is answered twice,
// and the second "!" comes after the first. The link therefore sends "?"
// again only after more than two reply delays, and after a handshake whose
// "?"s were not all answered it waits for the line to fall quiet for two
// reply delays before its next command (see Handshake).
//
// The reply delay starts as an FTDI chip's default batch and grows with what
// the line shows: each "?" answered alone tells how long its answer took. It
// never shrinks, so a line seen once behind a slow adapter stays allowed for.
// None of this costs time on a line that answers the first "?" at once,
// which is every handshake with a unit on a real COM port.

#include <algorithm>
#include <chrono>

namespace quarvo {

class LineTiming {
  public:
    using Duration = std::chrono::nanoseconds;

    // An FTDI chip's default batch and the line time of "?" and "!".
    static constexpr Duration kAssumedReplyDelay = std::chrono::microseconds(18100);
    // Beyond every adapter's usual setting: a longer "delay" is the PC itself
    // stalling, which says nothing about the line.
    static constexpr Duration kLongestReplyDelay = std::chrono::milliseconds(60);

    LineTiming() = default;
    // No allowance at all: the waits are the protocol's bare turn budgets.
    static LineTiming bare() {
        LineTiming timing;
        timing.bare_ = true;
        return timing;
    }

    // A "?" answered alone took `delay` to come back.
    void replySeen(Duration delay) { seen_ = std::max(seen_, std::min(delay, kLongestReplyDelay)); }

    Duration replyDelay() const { return std::max(kAssumedReplyDelay, seen_); }
    // "?" goes out again only after more than two reply delays.
    Duration resendAfter() const {
        return bare_ ? Duration::zero() : 2 * replyDelay() + std::chrono::milliseconds(1);
    }
    // Quiet for this long, no answer to an earlier "?" is still on its way.
    Duration settleQuiet() const { return bare_ ? Duration::zero() : 2 * replyDelay(); }

  private:
    Duration seen_ = Duration::zero();
    bool bare_ = false;
};

}  // namespace quarvo
