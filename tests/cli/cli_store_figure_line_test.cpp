// How long quarvo-cli store takes into a unit that answers only every second
// "?" against one that answers each at once: every handshake of such a store
// sends "?" again, and each run starts from what a new program knows of the
// line. The figures are printed.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli_line_fixture.h"

namespace quarvo::cli_test {
namespace {

class StoreFigureLineTest : public CliLineTest {
  protected:
    double medianStoreSeconds(int com, const std::string& palette) {
        std::vector<double> seconds;
        for (int run = 0; run < 3; ++run) {
            const CliRun store =
                cli({"store", "--com", std::to_string(com), "--from", palette, "--yes", "--quiet"});
            EXPECT_EQ(store.status, 0) << store.err;
            seconds.push_back(store.wall.count());
        }
        std::sort(seconds.begin(), seconds.end());
        return seconds[1];
    }
};

TEST_F(StoreFigureLineTest, AUnitThatAnswersEverySecondQuestionMarkStoresInLittleMoreTime) {
    freshPalette("unit.txt");
    startUnit(1);
    startUnit(2, {"--answer-every", "2"});
    const double quick = medianStoreSeconds(1, path("unit.txt"));
    const double askedTwice = medianStoreSeconds(2, path("unit.txt"));
    std::printf(
        "[ figures  ] store: quick unit %.2f s, unit answering every 2nd \"?\" %.2f s, "
        "ratio %.3f\n",
        quick, askedTwice, askedTwice / quick);
    EXPECT_LT(askedTwice / quick, 1.3);
}

}  // namespace
}  // namespace quarvo::cli_test
