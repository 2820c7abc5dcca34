// The link through a USB serial adapter that hands the unit's bytes over in
// batches (the simulator's --latency-ms), for every record gap the unit may
// keep: the version check, READ, and STORE with its read-back and Verify must
// each come out right, as they do on a real COM port.

#include <string>
#include <vector>

#include "adapter_cases.h"
#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/device/version_check.h"
#include "core/link/serial_link.h"
#include "core/params/slot_table.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "sim_fixture.h"

namespace quarvo::line {
namespace {

using Lines = std::vector<std::string>;

using test::AdapterCase;

class AdapterLineTest : public SimLineTest, public ::testing::WithParamInterface<AdapterCase> {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
        startUnit({"--latency-ms", std::to_string(GetParam().latencyMs), "--gap-ms",
                   std::to_string(GetParam().gapMs)});
    }
};

TEST_P(AdapterLineTest, VersionCheckReadAndStoreComeOutRight) {
    // The version check alone.
    ASSERT_EQ(ReadSoftVersion(ctx, kReadSoftVersionTexts), VersionOutcome::Compatible)
        << ::testing::PrintToString(dialogs.texts());
    EXPECT_EQ(state.Slots[kVersionSlot], "VER_ORIR-3");
    ClosePort(ctx);
    state.VersionChecked = false;

    // READ: every slot as the unit sent it.
    ReadFromDevice(ctx);
    ASSERT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
    const Lines records = unit().sentRecords();
    ASSERT_EQ(records.size(), 59u);
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        EXPECT_EQ(state.Slots[slot], records[slot - 1]) << "slot " << slot;

    // STORE, read back and verified.
    controls.setText(ctl::TxtNewFacilityName, "Haus am Sonnenhang 3");
    controls.setText(ctl::TxtNewRoomNr, "0214");
    controls.setText(green(Input::Red, RowField::PhNr1), "0041446681");
    dialogs.answers = {Answer::Yes};
    const OperationOutcome stored = storeIntoDevice(ctx);
    EXPECT_EQ(dialogs.texts(),
              (Lines{"STORE in DEVICE !  Device Soft Version Is Correct !", "VERIFY SUCEEDED !"}));
    EXPECT_TRUE(stored.verified);
    EXPECT_TRUE(operationButtonsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Adapters, AdapterLineTest, ::testing::ValuesIn(test::kAdapterCases),
                         [](const auto& info) { return test::adapterCaseName(info.param); });

}  // namespace
}  // namespace quarvo::line
