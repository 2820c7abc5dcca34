// How long READ and STORE with its read-back take against the time the line
// needs, on a real COM port and behind a 16 ms USB adapter, at the unit's own
// pace (15 ms between records). The figures are printed; the bounds only
// catch a wait that grew out of proportion, since a loaded machine adds its
// own delays.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "sim_fixture.h"

namespace quarvo::line {
namespace {

using Lines = std::vector<std::string>;

constexpr double kCharMs = 1.042, kGapMs = 15, kSettleMs = 10;

// The unit's characters and quiet times; the PC's characters reach the
// simulator at once through the pseudo-terminal.
double readLineMs() {
    const int unitChars = 1 + 10 + 10 + 1 + 59 * 10 + 10;  // "!", version, terminator, "!", records
    const int gaps = 2 + 60;
    return unitChars * kCharMs + gaps * kGapMs;
}

double storeLineMs() {
    const int unitChars = (1 + 10 + 10) + (1 + 59) + (1 + 59 * 10 + 10);
    const double quietMs = 2 * kGapMs + kGapMs + 59 * kSettleMs + 60 * kGapMs;
    return unitChars * kCharMs + quietMs;
}

class AdapterFiguresTest : public SimLineTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
        startUnit({"--latency-ms", std::to_string(GetParam()), "--gap-ms", "15"});
    }

    template <typename Operation>
    double medianRatio(const char* name, double lineMs, Operation operation) {
        std::vector<double> ratios;
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            operation();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            ratios.push_back(ms / lineMs);
        }
        std::sort(ratios.begin(), ratios.end());
        std::printf(
            "[ figures  ] %s, adapter %d ms: line %.0f ms, ratio min %.3f median %.3f max %.3f\n",
            name, GetParam(), lineMs, ratios.front(), ratios[2], ratios.back());
        return ratios[2];
    }
};

TEST_P(AdapterFiguresTest, ReadAndStoreTakeLittleMoreThanTheLineNeeds) {
    const double read = medianRatio("READ", readLineMs(), [&] {
        dialogs.shown.clear();
        ReadFromDevice(ctx);
        ASSERT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
    });
    const double store = medianRatio("STORE + read-back + Verify", storeLineMs(), [&] {
        dialogs.shown.clear();
        dialogs.answers = {Answer::Yes};
        storeIntoDevice(ctx);
        ASSERT_EQ(dialogs.texts(), (Lines{"STORE in DEVICE !  Device Soft Version Is Correct !",
                                          "VERIFY SUCEEDED !"}));
    });
    EXPECT_LT(read, 1.15);
    EXPECT_LT(store, GetParam() == 0 ? 1.15 : 1.5);
}

INSTANTIATE_TEST_SUITE_P(Adapters, AdapterFiguresTest, ::testing::Values(0, 16),
                         [](const auto& info) {
                             return "Latency" + std::to_string(info.param) + "ms";
                         });

}  // namespace
}  // namespace quarvo::line
