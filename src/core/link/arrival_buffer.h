#pragma once
// What the line delivered, each burst with the moment it arrived, and the
// link's view of it as a PC that never stalled would have had it: a stalled
// window's thread must not glue the records that piled up meanwhile. Why, and
// a READ sketched on the line: docs/timing-model.md, "The view moment of the
// arrival buffer". The reader thread feeds it (arrival time, bytes); the link
// sees it through a view moment that moves burst by burst:
//   - look(): when bursts beyond the view wait, the view takes the next one
//     (one look per burst, as an unstalled PC polling between bursts would);
//     when none wait, the view moment is the present;
//   - take(): every byte in the view, i.e. what had arrived by the view moment;
//   - discard(): drops the view only, so bytes that arrived later (the next
//     record) survive a flush that a stalled PC makes late; a burst that
//     arrived before the flush but is handed over after it is dropped too;
//   - catchUp(): the PC acted now (a write), so everything that arrived by now
//     is in the view.
// Bytes that came in one burst stay together: twelve in one burst are one
// record of twelve, and a terminator glued to more bytes is no terminator.
//
// Not thread-safe: the port guards it with a lock. What is kept is bounded
// (the oldest bytes go first), so a unit or a noisy line that keeps sending
// while nobody reads cannot make it grow without limit.

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace quarvo {

class ArrivalBuffer {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Far more than any wait of the protocol leaves waiting (records are 10
    // bytes and the input is flushed before each): 16 seconds of the line.
    static constexpr std::size_t kDefaultCapacity = 16 * 1024;

    explicit ArrivalBuffer(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // A burst delivered by the line at `at` (arrival times never go back).
    void arrive(TimePoint at, std::string_view bytes);

    // One look at the line at `now`: returns how many bytes are in the view.
    std::size_t look(TimePoint now);
    // Bursts have arrived that no look has reached yet.
    bool behind() const;
    // When the first of them arrived (meaningful only when behind()).
    TimePoint firstUnseenArrival() const;

    std::string take();
    void discard(TimePoint now);
    void catchUp(TimePoint now);
    void clear();

    std::size_t size() const { return size_; }

  private:
    struct Burst {
        TimePoint at;
        std::string bytes;
    };
    bool inView(const Burst& burst) const { return burst.at <= viewMoment_; }
    void dropOldestBeyondCapacity();

    std::size_t capacity_;
    std::deque<Burst> bursts_;
    std::size_t size_ = 0;
    TimePoint viewMoment_{};
    TimePoint flushedUpTo_{};
};

}  // namespace quarvo
