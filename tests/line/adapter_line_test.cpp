// The link through a USB serial adapter that hands the unit's bytes over in
// batches (the simulator's --latency-ms), for every record gap the unit may
// keep: the version check, READ, and STORE with its read-back and Verify must
// each come out right, as they do on a real COM port.

#include <string>
#include <vector>

#include "adapter_cases.h"
#include "core/device/version_check.h"
#include "core/link/serial_link.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "sim_fixture.h"

namespace quarvo::line {
namespace {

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

    // READ, then STORE with its read-back and Verify.
    readThenStoreComeOutRight();
}

INSTANTIATE_TEST_SUITE_P(Adapters, AdapterLineTest, ::testing::ValuesIn(test::kAdapterCases),
                         [](const auto& info) { return test::adapterCaseName(info.param); });

}  // namespace
}  // namespace quarvo::line
