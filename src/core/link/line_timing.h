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
// for the line to fall quiet before its next command (see Handshake).
//
// The reply delay starts at a value above every adapter's batch and then
// follows what the line shows: every handshake tells how long the unit took
// from the "?" it answered to its "!" (the latest "?" sent before that "!": a
// "?" the unit ignored says nothing about the line). It may fall below that
// start and rise again, so a unit that ignores a "?" of every handshake is
// asked again as soon as its own answers allow, not after the adapters' time.
// None of this costs time on a line that answers the first "?" at once,
// which is every handshake with a unit on a real COM port.
//
// Late answers to "?"s sent again do no harm ahead of "^" or ">": no record
// starts with "!", so those are dropped ahead of the reply. Ahead of the
// store's "<" a late "!" would pass for the unit's request of the first
// record, so there the line is waited out as long as an adapter's batch and
// the start delay call for, whatever was learned. Only such a full wait, or
// a lone "?" answered, may show that answers come sooner than thought; a
// shorter one can only show that they come later.
//
// After an "!" the line must fall quiet before the next command: whatever
// follows the unit's "!" is noise, and the handshake asks again.

#include <algorithm>
#include <chrono>

namespace quarvo {

class LineTiming {
  public:
    using Duration = std::chrono::nanoseconds;

    // Until a handshake has shown better: above the longest batch an adapter
    // is set to (100 ms) with the line time of "?" and "!", so an answer that
    // slow is still taken before "?" goes out again.
    static constexpr Duration kAssumedReplyDelay = std::chrono::milliseconds(120);
    // Twice the slowest link met on site: a longer "delay" is the PC itself
    // frozen, or a unit that missed a "?", which says nothing about the line.
    static constexpr Duration kLongestReplyDelay = std::chrono::milliseconds(500);
    // After several "?", the quiet since the latest "!" that the starting
    // delay allows a late answer through an adapter: kept before the store's
    // "<", whatever was learned since.
    static constexpr Duration kLateAnswersWaitedOut =
        2 * kAssumedReplyDelay + std::chrono::milliseconds(1);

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

    // The unit answered a "?" `delay` after it was sent, and every answer
    // still on its way was waited out: the delay may rise or fall.
    void replySeen(Duration delay) {
        seen_ = std::clamp(delay, Duration::zero(), kLongestReplyDelay);
        learned_ = true;
    }
    // The same from a handshake that stopped listening before a late answer
    // could have come: it shows only that answers take longer than thought.
    void laterReplySeen(Duration delay) {
        if (!learned_ || delay > seen_) replySeen(delay);
    }

    Duration replyDelay() const { return learned_ ? seen_ : kAssumedReplyDelay; }
    // "?" goes out again only after more than two reply delays.
    Duration resendAfter() const {
        return bare_ ? Duration::zero() : 2 * replyDelay() + std::chrono::milliseconds(1);
    }
    // After several "?", quiet this long since the latest "!" before the
    // next command: a resend interval, and before the store's "<" at least
    // what waits out every late answer.
    Duration lateAnswersQuiet(bool forStore) const {
        if (bare_) return Duration::zero();
        return forStore ? std::max(resendAfter(), kLateAnswersWaitedOut) : resendAfter();
    }
    // Quiet for this long after an "!", it stood alone.
    Duration readyAloneQuiet(bool forStore) const {
        if (bare_) return Duration::zero();
        return forStore ? kStoreReadyQuiet : kReadyAloneQuiet;
    }

  private:
    Duration seen_ = Duration::zero();
    bool learned_ = false;
    bool bare_ = false;
};

}  // namespace quarvo
