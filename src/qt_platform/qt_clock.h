#pragma once
// The PC's monotonic clock and today's date.

#include "core/platform/clock.h"

namespace quarvo::qt_platform {

class QtClock : public Clock {
  public:
    std::chrono::steady_clock::time_point now() const override;
    CalendarDate today() const override;
};

}  // namespace quarvo::qt_platform
