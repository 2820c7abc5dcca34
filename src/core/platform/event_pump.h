#pragma once
// The event step of a poll turn, and the brief wait between turns that keeps
// a waiting loop from spinning a core.

#include <chrono>

namespace quarvo {

class EventPump {
  public:
    virtual ~EventPump() = default;
    // Let pending window events run once (timer ticks, clicks, arriving bytes).
    virtual void runPending() = 0;
    // Block until input or a window event arrives, or at most `longest`.
    // Returns how long it actually waited.
    virtual std::chrono::nanoseconds waitForActivity(std::chrono::nanoseconds longest) = 0;
};

}  // namespace quarvo
