#pragma once
// The real line: NativeSerialPort and QtEventPump against quarvo-unit-sim on a
// pseudo-terminal, a real monotonic clock, and fakes for the window and the
// message boxes.
//
// Each test gets a private home folder (HOME is pointed at it for this
// process and the simulator), so the simulator's ~/.quarvo/comN link never
// touches the user's own links. startUnit() starts it linked as COM1 and sets
// PortNumber to 1; unit() then gives its output (received(), sentRecords()).
// lowerTurnFloor() shortens the budgets for timeout cases.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/link/turn_budget.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "qt_platform/native_serial_port.h"
#include "qt_platform/qt_event_pump.h"
#include "unit_sim_process.h"

namespace quarvo::line {

class SteadyClock : public Clock {
  public:
    std::chrono::steady_clock::time_point now() const override {
        return std::chrono::steady_clock::now();
    }
    CalendarDate today() const override { return {2026, 3, 15}; }
};

class SimLineTest : public ::testing::Test {
  protected:
    // The unit's quiet time between records, its own default. Records are
    // taken by count, so neither this gap nor a stalled PC decides where one
    // ends; tests that need another gap set --gap-ms themselves.
    static constexpr int kUnitGapMs = 15;

    void SetUp() override;
    void TearDown() override;

    // Starts the simulator linked as COM`com` with these options.
    void startUnit(const std::vector<std::string>& options = {}, int com = 1);
    UnitSimProcess& unit() { return *unit_; }

    // Budgets on a floor of `floor` a turn until the test ends (the default
    // makes a silent unit take 10 s).
    void lowerTurnFloor(std::chrono::nanoseconds floor) { ctx.turnFloor = floor; }

    // The private home folder (~/.quarvo lives in it).
    const std::string& home() const { return home_; }

    // Every operation button enabled.
    bool operationButtonsEnabled() const;

    // The box for the simulator's line lost under COM1.
    std::string lostLineBox();

    // READ, then a STORE of new values with its read-back and Verify: every
    // slot as the unit sent it, then "VERIFY SUCEEDED !" and the buttons
    // enabled again. A fatal failure where the READ did not come through.
    void readThenStoreComeOutRight();

    ModVelmora state;
    test::FakeControls controls;
    test::FakeDialogs dialogs;
    qt_platform::NativeSerialPort port;
    qt_platform::QtEventPump pump;
    SteadyClock clock;
    Context ctx{state, controls, dialogs, port, pump, clock};

  private:
    std::string home_;
    std::string savedHome_;
    bool hadHome_ = false;
    std::unique_ptr<UnitSimProcess> unit_;
};

// A window freshly started, and a simulated unit started with the options of
// the case (`Case::options`), for tables of units.
template <typename Case>
class StartedUnitLineTest : public SimLineTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
        startUnit(this->GetParam().options);
    }
};

}  // namespace quarvo::line
