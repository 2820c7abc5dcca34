#pragma once
// What the line delivered and the link has not taken yet, in the order it
// arrived, each burst stamped with the moment it came. The reader thread
// feeds it; the link takes records from it by count (10 characters each,
// whatever bursts they came in), so a USB adapter that hands bytes over in
// batches, or a window's thread that looked late, cannot glue or split a
// record. The stamps serve the wait between poll turns: input that no look
// has reached yet means the next turn should look at once
// (docs/timing-model.md).
//
// Not thread-safe: the port guards it with a lock. What is kept is bounded
// (the oldest bytes go first), so a unit or a noisy line that keeps sending
// while nobody reads cannot make it grow without limit.

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace quarvo {

class ArrivalBuffer {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Far more than any wait of the protocol leaves waiting (a whole read is
    // 600 characters): 16 seconds of the line.
    static constexpr std::size_t kDefaultCapacity = 16 * 1024;

    explicit ArrivalBuffer(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // A burst delivered by the line at `at` (arrival times never go back).
    // A burst stamped at or before the last discard was flushed with it,
    // even when the reader hands it over a moment after the flush.
    void arrive(TimePoint at, std::string_view bytes);

    // One look at the line: how many characters wait. Everything that has
    // arrived counts as seen from here on.
    std::size_t look();
    // When the first input that no look has reached yet arrived, if any.
    std::optional<TimePoint> firstUnseenArrival() const { return unseenSince_; }

    // Up to `count` characters, the oldest first.
    std::string take(std::size_t count);
    std::string takeAll() { return take(size_); }
    // Drops everything that arrived up to `now`.
    void discard(TimePoint now);
    void clear();

    std::size_t size() const { return size_; }

  private:
    struct Burst {
        TimePoint at;
        std::string bytes;
    };
    void dropOldestBeyondCapacity();

    std::size_t capacity_;
    std::deque<Burst> bursts_;
    std::size_t size_ = 0;
    std::optional<TimePoint> unseenSince_;
    TimePoint flushedUpTo_{};
};

}  // namespace quarvo
