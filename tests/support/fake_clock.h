#pragma once
// A clock that moves only when the test moves it.

#include <chrono>

#include "core/platform/clock.h"

namespace quarvo::test {

class FakeClock : public Clock {
  public:
    std::chrono::steady_clock::time_point now() const override { return now_; }
    CalendarDate today() const override { return date; }

    void advance(std::chrono::nanoseconds d) { now_ += d; }

    CalendarDate date{2026, 3, 15};

  private:
    std::chrono::steady_clock::time_point now_{};
};

}  // namespace quarvo::test
