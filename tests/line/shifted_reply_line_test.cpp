// A READ whose reply lost a byte in one record and took a stray byte in
// another: the count comes out right, the records between are shifted, and
// the READ says it was damaged instead of showing shifted values.

#include <string>
#include <vector>

#include "core/device/read_from_device.h"
#include "sim_fixture.h"

namespace quarvo::line {
namespace {

struct ShiftCase {
    const char* name;
    std::vector<std::string> options;
    int firstDamaged;  // the record the READ names
};

class ShiftedReplyLineTest : public StartedUnitLineTest<ShiftCase> {};

TEST_P(ShiftedReplyLineTest, TheReadIsSaidAsDamaged) {
    const OperationOutcome read = ReadFromDevice(ctx);
    EXPECT_FALSE(read.isDone());
    ASSERT_EQ(dialogs.texts().size(), 1u);
    const std::string said = dialogs.texts().front();
    EXPECT_EQ(said.rfind("READ damaged on the line: record " +
                             std::to_string(GetParam().firstDamaged) + " came as ",
                         0),
              0u)
        << said;
    EXPECT_TRUE(operationButtonsEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Units, ShiftedReplyLineTest,
    ::testing::Values(
        ShiftCase{"StrayIn41LostIn50", {"--stray-in-record", "41", "--lost-in-record", "50"}, 41},
        ShiftCase{"LostIn32StrayIn36", {"--lost-in-record", "32", "--stray-in-record", "36"}, 32},
        ShiftCase{"LostIn5StrayIn55Latency16ms",
                  {"--lost-in-record", "5", "--stray-in-record", "55", "--latency-ms", "16"},
                  5}),
    [](const ::testing::TestParamInfo<ShiftCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quarvo::line
