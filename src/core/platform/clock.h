#pragma once
// Monotonic time for the waiting budgets, and the PC's date for the date rule.

#include <chrono>

namespace quarvo {

struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::chrono::steady_clock::time_point now() const = 0;
    virtual CalendarDate today() const = 0;
};

}  // namespace quarvo
