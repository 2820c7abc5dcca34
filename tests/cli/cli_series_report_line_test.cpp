// A room series against a simulated unit, then its handover report from the
// journal it left: the palette's digest worked out again matches the one the
// series kept, so the programmed values are shown, and the room is verified
// with its backup there.

#include <cstdio>
#include <string>

#include "cli_series_fixture.h"

namespace quarvo::cli_test {
namespace {

using namespace std::chrono_literals;

std::string pdfText(const std::string& pdf) {
    std::string text;
    FILE* pipe = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

TEST_F(SeriesLineTest, TheReportOfASeriesShowsWhatItProgrammed) {
    writeFacilityPalette();
    CliProcess series(home_, seriesArguments("0301"));
    ASSERT_TRUE(series.waitForError("Connect the unit for room 0301", 30s));
    UnitSimProcess unit(home_, 1, {"--gap-ms", std::to_string(kUnitGapMs)});
    ASSERT_TRUE(series.waitForError("Room 0301 done: VERIFY SUCEEDED !", 60s)) << series.err();
    const CliRun run = series.finish(30s);
    ASSERT_EQ(run.status, 0) << run.err;

    const CliRun report = cli({"report"});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_EQ(report.out, path("quarvo-series-report.pdf") + "\n");
    const std::string text = pdfText(path("quarvo-series-report.pdf"));
    EXPECT_EQ(text.find("cannot be shown"), std::string::npos) << text;
    EXPECT_NE(text.find("RED button"), std::string::npos) << text;
    EXPECT_NE(text.find("0301"), std::string::npos) << text;
    EXPECT_NE(text.find("1 planned: 1 verified"), std::string::npos) << text;
    EXPECT_NE(text.find("No exceptions: every planned room was verified"), std::string::npos)
        << text;
}

}  // namespace
}  // namespace quarvo::cli_test
