// A three-room quarvo-cli series with every unit behind a USB serial adapter
// that hands its bytes over in batches (the simulator's --latency-ms), for
// every record gap the unit may keep: each room stored, read back and
// verified, as on a real COM port.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "adapter_cases.h"
#include "cli_line_fixture.h"

namespace quarvo::cli_test {
namespace {

using namespace std::chrono_literals;

using test::AdapterCase;

class AdapterSeriesLineTest : public CliLineTest,
                              public ::testing::WithParamInterface<AdapterCase> {};

TEST_P(AdapterSeriesLineTest, ThreeRoomsAllVerified) {
    writeFile(path("facility.pal"),
              withField(freshPalette("fresh.pal"), kSerialField, "FROM-FILE"));
    // The simulated units share one serial number: each room gets its own
    // from the list, so no unit is taken for the one before put back.
    writeFile(path("rooms.csv"), "room,serial\n0101,SN-0101\n0102,SN-0102\n0103,SN-0103\n");
    CliProcess series(home_, {"series", "--com", "1", "--from", path("facility.pal"), "--rooms",
                              path("rooms.csv"), "--auto", "--yes"});
    std::vector<double> roomSeconds;  // from plugged in to verified
    for (const std::string room : {"0101", "0102", "0103"}) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(series.waitForError("Connect the unit for room " + room, 30s)) << series.err();
        UnitSimProcess unit(home_, 1,
                            {"--latency-ms", std::to_string(GetParam().latencyMs), "--gap-ms",
                             std::to_string(GetParam().gapMs)});
        const auto plugged = std::chrono::steady_clock::now();
        ASSERT_TRUE(series.waitForError("Room " + room + " done: VERIFY SUCEEDED !", 60s))
            << series.err();
        roomSeconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - plugged).count());
    }
    std::printf(
        "[ figures  ] quarvo-cli, %s: seconds per room from plug to verified: %.2f %.2f "
        "%.2f\n",
        test::adapterCaseName(GetParam()).c_str(), roomSeconds[0], roomSeconds[1], roomSeconds[2]);
    const CliRun run = series.finish(30s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Programmed 3: 0101 0102 0103\nSkipped 0:\nFailed 0:\n");
}

INSTANTIATE_TEST_SUITE_P(Adapters, AdapterSeriesLineTest, ::testing::ValuesIn(test::kAdapterCases),
                         [](const auto& info) { return test::adapterCaseName(info.param); });

}  // namespace
}  // namespace quarvo::cli_test
