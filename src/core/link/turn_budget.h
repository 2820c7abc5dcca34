#pragma once
// A waiting budget counted in poll turns, on a floor of monotonic time: a
// budget of N turns runs out only when N turns have been taken AND N x the
// turn floor (Context::turnFloor) has passed, since counted turns alone are
// gone long before the unit can answer at 9600 baud. A wait between turns is
// credited as the turns it replaced.
// Why, with the budgets in time: docs/timing-model.md, "Poll turns and their
// floor" and "Waiting between turns: credit and wake-up".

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
    // `atLeast`: a time the budget lasts whatever its turns stand for (the
    // resend waits allow for the line's reply delay, see LineTiming).
    TurnBudget(long turns, const Clock& clock, std::chrono::nanoseconds floor,
               std::chrono::nanoseconds atLeast = {})
        : clock_(&clock),
          floor_(floor),
          left_(turns),
          deadline_(clock.now() + std::max(turns * floor, atLeast)) {}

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
    // the turn after a wait looks at the line itself before the budget can
    // run out (a wait is not always woken by what arrives).
    void creditWait(std::chrono::nanoseconds waited) {
        if (floor_.count() <= 0 || left_ == 0) return;
        const std::int64_t stoodFor = waited / floor_;
        left_ = static_cast<long>(std::max<std::int64_t>(left_ - stoodFor, 1));
    }

    // Its last turn has been taken and its time is up: the next turn ends it.
    bool spent() const { return left_ == 0 && clock_->now() >= deadline_; }

    long turnsLeft() const { return left_; }
    // The time the budget still stands for: its turns on the floor, or the
    // time to its deadline where that is longer.
    std::chrono::nanoseconds timeLeft() const {
        return std::max<std::chrono::nanoseconds>(left_ * floor_, deadline_ - clock_->now());
    }

  private:
    const Clock* clock_;
    std::chrono::nanoseconds floor_;
    long left_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace quarvo
