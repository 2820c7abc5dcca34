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

namespace quarvo::test {

// A unit that answers the PC a few turns after each command.
struct ScriptedUnit {
    std::string ready = "!";             // answer to "?"; empty: silent
    std::string version = "VER_ORIR-3";  // record after "^"
    std::string afterVersion = kTerminatorRecord;
    std::vector<std::string> records;  // after ">", then `afterRecords`
    std::string afterRecords = kTerminatorRecord;
    long delay = 2;    // turns between command and answer
    long spacing = 3;  // turns between records

    void answerOn(ScriptedPort& port) {
        port.onWrite = [this, &port](const std::string& frame) {
            if (frame == "?" && !ready.empty()) port.arriveIn(delay, ready);
            if (frame == "^") send(port, {version, afterVersion});
            if (frame == ">") {
                std::vector<std::string> all = records;
                all.push_back(afterRecords);
                send(port, all);
            }
        };
    }

    void send(ScriptedPort& port, const std::vector<std::string>& sequence) const {
        long when = delay;
        for (const auto& record : sequence) {
            if (!record.empty()) port.arriveIn(when, record);
            when += spacing;
        }
    }

    // 59 distinct records of 10 characters, trailing blanks kept.
    static std::vector<std::string> parameterRecords(int count = 59) {
        std::vector<std::string> records;
        for (int slot = 1; slot <= count; ++slot) {
            std::string text = std::to_string(slot);
            text.resize(10, ' ');
            records.push_back(text);
        }
        return records;
    }
};

// The world around a unit; the store tests bring a unit that also takes
// records and controls that keep every status text.
template <typename Unit, typename WindowControls = FakeControls>
class LinkWorldOf : public ::testing::Test {
  protected:
    void SetUp() override {
        ctx.turnFloor = std::chrono::nanoseconds(0);
        port.attach(pump);
        unit.answerOn(port);
    }

    FakeClock clock;
    FakePump pump{clock};
    ScriptedPort port;
    Unit unit;
    WindowControls controls;
    FakeDialogs dialogs;
    ModVelmora state;
    Context ctx{state, controls, dialogs, port, pump, clock};
};

using LinkWorld = LinkWorldOf<ScriptedUnit>;

}  // namespace quarvo::test
