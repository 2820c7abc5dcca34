#pragma once
// What the link allows for the time the unit's answers take to reach the PC.
//
// Nearly every PC reaches the unit through a USB serial adapter, which hands
// the unit's bytes over in batches (an FTDI chip every 16 ms by default, up to
// 100 ms where a driver is set so), and Bluetooth and network serial links,
// or an old unit itself, hand answers over 30-250 ms late. A "?" sent again
// before its answer came is answered twice, and the second "!" comes after
// the first. So the link sends "?" again only after more than two reply
// delays, and after a handshake with more than one "?" unanswered it waits
// for the line to fall quiet for two reply delays before its next command
// (see Handshake).
//
// The reply delay starts at a floor above every adapter's batch and follows
// what the line shows: every handshake tells how long the unit took from the
// "?" it answered to its "!" (the latest "?" sent before that "!": a "?" the
// unit ignored says nothing about the line). It may fall again, so a unit
// that ignores several "?" per handshake is not taken for a slow line.
// None of this costs time on a line that answers the first "?" at once,
// which is every handshake with a unit on a real COM port.
//
// After an "!" the line must fall quiet before the next command: whatever
// follows the unit's "!" is noise, and the handshake asks again.

#include <algorithm>
#include <chrono>

namespace quarvo {

class LineTiming {
  public:
    using Duration = std::chrono::nanoseconds;

    // Above the longest batch an adapter is set to (100 ms) with the line
    // time of "?" and "!": an answer that slow is still taken before "?"
    // goes out again.
    static constexpr Duration kAssumedReplyDelay = std::chrono::milliseconds(120);
    // Twice the slowest link met on site: a longer "delay" is the PC itself
    // frozen, or a unit that missed a "?", which says nothing about the line.
    static constexpr Duration kLongestReplyDelay = std::chrono::milliseconds(500);

    LineTiming() = default;
    // No allowance at all: the waits are the protocol's bare turn budgets.
    static LineTiming bare() {
        LineTiming timing;
        timing.bare_ = true;
        return timing;
    }

    // Quiet this long after an "!", nothing follows it: a character time and
    // a margin for the unit's own jitter.
    static constexpr Duration kReadyAloneQuiet = std::chrono::milliseconds(3);
    // Before the store's "<" the quiet is longer than an adapter's batch
    // (16 ms by default): the late half of a unit's "!!" handed over in the
    // next batch must not pass for the unit's request of the first record.
    static constexpr Duration kStoreReadyQuiet = std::chrono::milliseconds(20);

    // The unit answered a "?" `delay` after it was sent.
    void replySeen(Duration delay) {
        seen_ = std::clamp(delay, Duration::zero(), kLongestReplyDelay);
    }

    Duration replyDelay() const { return std::max(kAssumedReplyDelay, seen_); }
    // "?" goes out again only after more than two reply delays.
    Duration resendAfter() const {
        return bare_ ? Duration::zero() : 2 * replyDelay() + std::chrono::milliseconds(1);
    }
    // Quiet for this long, no answer to an earlier "?" is still on its way.
    Duration settleQuiet() const { return bare_ ? Duration::zero() : 2 * replyDelay(); }
    // Quiet for this long after an "!", it stood alone.
    Duration readyAloneQuiet(bool forStore) const {
        if (bare_) return Duration::zero();
        return forStore ? kStoreReadyQuiet : kReadyAloneQuiet;
    }

  private:
    Duration seen_ = Duration::zero();
    bool bare_ = false;
};

}  // namespace quarvo
