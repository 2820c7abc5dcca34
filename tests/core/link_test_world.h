#pragma once
// The window, the state and a scripted unit on a scripted port, for the link
// and device-operation tests. Budgets count pure turns here (no time floor).

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/link/serial_link.h"
#include "core/link/turn_budget.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "scripted_port.h"
#include "scripted_unit.h"

namespace quarvo::test {

// The world around a unit; a test may bring controls that keep what it needs
// to see (every status text, the order buttons are enabled in).
template <typename WindowControls = FakeControls>
class LinkWorldOf : public ::testing::Test {
  protected:
    void SetUp() override {
        ctx.turnFloor = std::chrono::nanoseconds(0);
        ctx.lineTiming = LineTiming::bare();
        port.attach(pump);
        unit.pump = &pump;
        unit.answerOn(port);
    }

    FakeClock clock;
    FakePump pump{clock};
    ScriptedPort port;
    ScriptedUnit unit;
    WindowControls controls;
    FakeDialogs dialogs;
    ModVelmora state;
    Context ctx{state, controls, dialogs, port, pump, clock};
};

using LinkWorld = LinkWorldOf<>;

}  // namespace quarvo::test
