// A unit that keeps to the protocol in its own way, or breaks it, behind a
// 16 ms USB adapter: records are counted, so the ways of sending that fit
// give a complete READ, and the streams that do not fit end with the
// system's own box and nothing in the yellow area.

#include <ostream>
#include <string>
#include <vector>

#include "core/device/read_from_device.h"
#include "core/params/slot_table.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "sim_fixture.h"

namespace quarvo::line {
namespace {

using Lines = std::vector<std::string>;

const std::string kUntouched = "untouched";

struct FaultCase {
    const char* name;
    Lines options;  // of the simulated unit, besides its 16 ms adapter
    Lines boxes;    // none: a complete READ
};

std::ostream& operator<<(std::ostream& os, const FaultCase& c) {
    return os << c.name;
}

class AdapterFaultsTest : public SimLineTest, public ::testing::WithParamInterface<FaultCase> {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
        for (const SlotBinding& b : kSlotTable) controls.setText(b.yellow, kUntouched);
    }
};

TEST_P(AdapterFaultsTest, ReadEndsAsTheStreamAllows) {
    Lines options{"--latency-ms", "16"};
    options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
    startUnit(options);

    const OperationOutcome outcome = ReadFromDevice(ctx);

    EXPECT_EQ(dialogs.texts(), GetParam().boxes);
    EXPECT_EQ(outcome.isDone(), GetParam().boxes.empty());
    EXPECT_TRUE(operationButtonsEnabled());
    if (GetParam().boxes.empty()) {
        const Lines records = unit().sentRecords();
        ASSERT_EQ(records.size(), 59u);
        for (int slot = 1; slot <= kParameterSlots; ++slot)
            EXPECT_EQ(state.Slots[slot], records[slot - 1]) << "slot " << slot;
    } else {
        for (const SlotBinding& b : kSlotTable)
            EXPECT_EQ(controls.text(b.yellow), kUntouched) << b.yellow.str();
    }
}

const std::string kTooEarly =
    "TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading Parameters)222222";
const std::string kMissing =
    "TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading Parameters)";

INSTANTIATE_TEST_SUITE_P(
    Units, AdapterFaultsTest,
    ::testing::Values(FaultCase{"bangBang", {"--bang-bang"}, {}},
                      FaultCase{"gluedVersion", {"--glued-version"}, {}},
                      FaultCase{"noGapAtAll", {"--gap-ms", "0"}, {}},
                      FaultCase{"earlyTerminator", {"--early-terminator", "30"}, {kTooEarly}},
                      FaultCase{"missingTerminator", {"--missing-terminator"}, {kMissing}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvo::line
