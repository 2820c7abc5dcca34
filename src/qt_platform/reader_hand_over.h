#pragma once
// How a driver's window's thread hands a device (or none) to the driver's
// reader thread and learns that the reader has taken it up: the one piece both
// drivers share, because getting it wrong hangs the window.
//
// Each open, close and loss publishes a new generation; the reader takes up
// the newest one it finds. The window's thread waits until the reader has
// taken up its generation *or a later one*: a reader whose first read fails
// at once (an adapter pulled while the port opens) publishes a loss before
// the opener looks again, and an opener that waited for its own generation
// exactly would wait for ever. The wait has a limit as well: a reader held up
// in the system (a driver that completes a cancelled read late) must not
// freeze the window.
//
// Not thread-safe by itself: every member is used under the driver's own
// lock, the one that also guards the device the generation stands for.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace quarvo::qt_platform {

class ReaderHandOver {
  public:
    using Generation = std::uint64_t;  // never wraps in a program's life
    enum class Outcome { TakenUp, ReaderStopped, TimedOut };

    // Long enough for a reader thread on a loaded or virtual machine (a
    // hand-over takes microseconds there, and was not seen above 0.1 s),
    // short enough that a stuck one is said while the installer still waits.
    static constexpr std::chrono::milliseconds kLimit{2000};

    // --- either thread, under the driver's lock
    Generation publish() { return ++published_; }
    Generation published() const { return published_; }
    bool stopping() const { return stopping_; }
    void stop() { stopping_ = true; }

    // --- reader thread: under the driver's lock, then notifyReaderMoved()
    // after letting go of it.
    void takeUp(Generation generation) { takenUp_ = generation; }
    void notifyReaderMoved() { moved_.notify_all(); }

    // --- window's thread, under `lock` (the driver's lock): waits until the
    // reader has taken up `generation` or a later one, is stopping, or
    // `limit` has passed.
    Outcome waitForReader(std::unique_lock<std::mutex>& lock, Generation generation,
                          std::chrono::milliseconds limit) {
        const bool moved =
            moved_.wait_for(lock, limit, [&] { return takenUp_ >= generation || stopping_; });
        if (!moved) return Outcome::TimedOut;
        return takenUp_ >= generation ? Outcome::TakenUp : Outcome::ReaderStopped;
    }

  private:
    Generation published_ = 0;
    Generation takenUp_ = 0;
    bool stopping_ = false;
    std::condition_variable moved_;
};

}  // namespace quarvo::qt_platform
