#pragma once
// The event step of a poll turn, scripted: each turn may run a queued action
// (a click, a timer tick, bytes arriving) and move the fake clock.

#include <chrono>
#include <functional>
#include <map>

#include "fake_clock.h"
#include "platform/event_pump.h"

namespace quarvo::test {

class FakePump : public EventPump {
  public:
    explicit FakePump(FakeClock& clock) : clock_(clock) {}

    void runPending() override {
        ++turns;
        clock_.advance(timePerTurn);
        const auto found = actions_.find(turns);
        if (found != actions_.end()) found->second();
        if (everyTurn) everyTurn(turns);
    }

    // Nothing arrives in a fake wait: the clock simply moves on.
    std::chrono::nanoseconds waitForActivity(std::chrono::nanoseconds longest) override {
        ++waits;
        clock_.advance(longest);
        return longest;
    }

    // Run `action` in the event step of turn `turn` (1-based).
    void at(long turn, std::function<void()> action) { actions_[turn] = std::move(action); }

    long turns = 0;
    long waits = 0;
    std::chrono::nanoseconds timePerTurn{0};
    std::function<void(long)> everyTurn;

  private:
    FakeClock& clock_;
    std::map<long, std::function<void()>> actions_;
};

}  // namespace quarvo::test
