#pragma once
// A waiting budget counted in poll turns, on a floor of monotonic time.
//
// The protocol counts turns (400000, 700000, 1000, 300). On a modern PC a
// turn with nothing pending costs under a microsecond, so counted turns alone
// would time out before the unit can answer at 9600 baud. A budget of N turns
// therefore runs out only when N turns have been taken AND N x the turn floor
// (Context::turnFloor) of monotonic time has passed. On a PC whose turns are
// slower than the floor the count rules as written.
//
// Between turns the loops wait briefly for input instead of spinning; such a
// wait stands for the turns it replaced, so it is credited to the budget (see
// the link for how much of it counts).

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "core/platform/clock.h"

namespace quarvo {

// The longest a loop waits for input between two turns. Arriving input and
// window events end the wait at once, so this only sets how often an idle
// wait wakes up; a budget about to run out shortens it, down to kShortestWait.
inline constexpr std::chrono::milliseconds kIdleWait{10};
inline constexpr std::chrono::milliseconds kShortestWait{1};

class TurnBudget {
  public:
    TurnBudget(long turns, const Clock& clock, std::chrono::nanoseconds floor)
        : clock_(&clock), floor_(floor), left_(turns), deadline_(clock.now() + turns * floor) {}

    // One poll turn's test: "if the budget is above 0, lower it by 1;
    // otherwise it has run out".
    bool take() {
        if (left_ > 0) {
            --left_;
            return true;
        }
        return clock_->now() < deadline_;
    }

    // A wait counts as the turns it stood for, but never as the last one:
    // the turns it replaced would each have looked at the line, and a wait
    // is not always woken by what arrives (a reader thread kept waiting for
    // a processor, a machine that stood still). So the turn after a wait
    // looks at the line itself before the budget can run out.
    void creditWait(std::chrono::nanoseconds waited) {
        if (floor_.count() <= 0 || left_ == 0) return;
        const std::int64_t stoodFor = waited / floor_;
        left_ = static_cast<long>(std::max<std::int64_t>(left_ - stoodFor, 1));
    }

    // Its last turn has been taken and its time is up: the next turn ends it.
    bool spent() const { return left_ == 0 && clock_->now() >= deadline_; }

    long turnsLeft() const { return left_; }
    // The time the turns left stand for on the floor.
    std::chrono::nanoseconds timeLeft() const { return left_ * floor_; }

  private:
    const Clock* clock_;
    std::chrono::nanoseconds floor_;
    long left_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace quarvo
