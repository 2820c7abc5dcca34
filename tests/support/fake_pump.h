#pragma once
// The event step of a poll turn, scripted: each turn may run a queued action
// (a click, a timer tick, bytes arriving) and move the fake clock.

#include <chrono>
#include <functional>
#include <map>

#include "core/platform/event_pump.h"
#include "fake_clock.h"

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

    // Nothing arrives in a fake wait: the clock simply moves on, unless a
    // nested event loop was scripted for this wait.
    std::chrono::nanoseconds waitForActivity(std::chrono::nanoseconds longest) override {
        ++waits;
        const auto nested = nested_.find(waits);
        if (nested == nested_.end()) {
            clock_.advance(longest);
            return longest;
        }
        nested->second.during();
        clock_.advance(nested->second.lasts);
        return nested->second.lasts;
    }

    // Run `action` in the event step of turn `turn` (1-based).
    void at(long turn, std::function<void()> action) { actions_[turn] = std::move(action); }

    // The wait number `wait` (1-based) runs a nested event loop, as a message
    // box opened by a key press does: it lasts `lasts` and `during` runs in it.
    void nestedLoopInWait(long wait, std::chrono::nanoseconds lasts, std::function<void()> during) {
        nested_[wait] = {lasts, std::move(during)};
    }

    long turns = 0;
    long waits = 0;
    std::chrono::nanoseconds timePerTurn{0};
    std::function<void(long)> everyTurn;

  private:
    struct NestedLoop {
        std::chrono::nanoseconds lasts{};
        std::function<void()> during;
    };
    FakeClock& clock_;
    std::map<long, std::function<void()>> actions_;
    std::map<long, NestedLoop> nested_;
};

}  // namespace quarvo::test
