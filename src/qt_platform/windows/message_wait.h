#pragma once
// Waits on the calling thread until a message arrives in its queue (Qt's
// posted events, the reader thread's wake-up, a timer tick, a click) or a
// time has passed, without asking Windows for a 1 ms system timer.
//
// A precise Qt timer of a few milliseconds is a multimedia timer on Windows,
// and each one raises the system timer to 1 ms while it runs: a poll loop
// that started one per wait kept the PC's timer at 1 ms for as long as it
// waited for a silent unit, and under wine cost a quarter of a core or more.
// Here one high-resolution waitable timer lives as long as the waiter and is
// only re-armed for each wait: it is as precise as the multimedia timer (the
// turn budgets count the time waited) and leaves the system timer alone.
//
// Windows before 10 (version 1803) has no high-resolution waitable timer; the
// waiter is then not usable and the caller keeps its own way of waiting.

#include <chrono>

namespace quarvo::qt_platform {

class MessageWait {
  public:
    MessageWait();
    ~MessageWait();
    MessageWait(const MessageWait&) = delete;
    MessageWait& operator=(const MessageWait&) = delete;

    bool usable() const { return timer_ != nullptr; }
    // Returns when the thread's queue holds a message (one already there
    // ends it at once) or `longest` has passed. Processes nothing.
    void waitAtMost(std::chrono::nanoseconds longest);

  private:
    void* timer_ = nullptr;  // HANDLE, kept out of the header's includes
};

}  // namespace quarvo::qt_platform
