// quarvo-cli series and a unit programmed for another room than planned
// (every simulated unit starts as room 214 of "St. Agnes Care Home"): said
// on its own line, stored as the planned room with --yes, refused when
// nobody can be asked; the journal keeps what the unit held.

#include <algorithm>

#include "cli_series_fixture.h"
#include "files/series/series_journal.h"

namespace quarvo::cli_test {
namespace {

using namespace std::chrono_literals;

struct ElsewhereCase {
    const char* what;
    std::vector<std::string> more;  // besides the series' own arguments
    bool stored;
    std::string asked;  // how the question was answered
    std::string result;
    std::string outcome;
};

TEST_F(SeriesLineTest, AUnitProgrammedElsewhereIsStoredWithYesAndRefusedWithoutATerminal) {
    writeFacilityPalette();  // the facility the simulated units hold
    const ElsewhereCase cases[] = {
        {"--yes", {}, true, "Store it as room 0101 anyway? -> Yes (--yes)", "verified", "verified"},
        {"no terminal, no --yes",
         {"--restart"},
         false,
         "Store it as room 0101 anyway? -> No (no terminal to ask; give --yes to agree)",
         "failed: This unit was programmed for St. Agnes Care Home, room 214: it was not stored "
         "as room 0101.",
         "programmed elsewhere"},
    };
    for (const ElsewhereCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments = seriesArguments("0101", c.more);
        if (!c.stored) arguments.erase(std::find(arguments.begin(), arguments.end(), "--yes"));
        UnitSimProcess unit(home_, 1, {"--gap-ms", std::to_string(kUnitGapMs)});
        const CliRun run = CliProcess(home_, arguments).finish(60s);
        EXPECT_EQ(run.status, c.stored ? 0 : 1) << run.err;
        EXPECT_NE(run.err.find("This unit was programmed for St. Agnes Care Home, room 214\n" +
                               c.asked + "\n"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(storesReceived(unit), c.stored ? 1 : 0);
        const JournalRows journal = readJournalRows(path("quarvo-series.csv"));
        ASSERT_FALSE(journal.rows.empty()) << journal.read.reason();
        const JournalRow& last = journal.rows.back();
        EXPECT_EQ(last.result, c.result);
        EXPECT_EQ(last.outcome, c.outcome);
        EXPECT_EQ(last.heldFacility, "St. Agnes Care Home");
        EXPECT_EQ(last.heldRoom, "214");
    }
}

}  // namespace
}  // namespace quarvo::cli_test
