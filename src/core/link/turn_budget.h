#pragma once
// A waiting budget counted in poll turns, on a floor of monotonic time.
//
// The protocol counts turns (400000, 700000, 1000, 300). On a modern PC a
// turn with nothing pending costs under a microsecond, so counted turns alone
// would time out before the unit can answer at 9600 baud. A budget of N turns
// therefore runs out only when N turns have been taken AND N x kTurnFloor of
// monotonic time has passed. On a PC whose turns are slower than the floor the
// count rules as written.
//
// Between turns the loops wait briefly for input instead of spinning; such a
// wait stands for the turns it replaced, so it is credited to the budget.

#include <chrono>

#include "platform/clock.h"

namespace quarvo {

// The time one poll turn stands for. Tests may lower it to keep line tests short;
// zero gives the pure counted-turn behaviour.
extern std::chrono::nanoseconds kTurnFloor;

// The longest a loop waits for input between two turns.
inline constexpr std::chrono::milliseconds kIdleWait{1};

class TurnBudget {
  public:
    TurnBudget(long turns, const Clock& clock)
        : clock_(&clock), left_(turns), deadline_(clock.now() + turns * kTurnFloor) {}

    // One poll turn's test: "if the budget is above 0, lower it by 1;
    // otherwise it has run out".
    bool take() {
        if (left_ > 0) {
            --left_;
            return true;
        }
        return clock_->now() < deadline_;
    }

    // A wait between turns counts as the turns it stood for.
    void creditWait(std::chrono::nanoseconds waited) {
        if (kTurnFloor.count() > 0) left_ -= waited / kTurnFloor;
        if (left_ < 0) left_ = 0;
    }

    long turnsLeft() const { return left_; }

  private:
    const Clock* clock_;
    long left_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace quarvo
