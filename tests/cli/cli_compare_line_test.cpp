// quarvo-cli's backups, diff and store --dry-run against a simulated unit.

#include <filesystem>

#include "cli_line_fixture.h"

namespace quarvo::cli_test {
namespace {

TEST_F(CliLineTest, ReadAndVerifiedStoreKeepBackupsAndAnUnusableFolderIsSaidOnce) {
    UnitSimProcess& unit = startUnit(1);
    // A file where the history folder should be: no backup can be kept.
    std::filesystem::create_directories(path(".local/share/quarvo"));
    writeFile(path(".local/share/quarvo/history"), "in the way");
    const CliRun blocked = cli({"read", "--com", "1", "--to", path("unit.pal"), "--quiet"});
    // The read still succeeds with status 0 and prints its result; the failed backup costs exactly
    // one line on standard error.
    EXPECT_EQ(blocked.status, 0);
    EXPECT_EQ(linesWith(blocked.err, "The backup of the unit could not be kept in"), 1)
        << blocked.err;
    EXPECT_FALSE(blocked.out.empty());

    // With the file gone, the next read and store can keep their backups.
    std::filesystem::remove(path(".local/share/quarvo/history"));
    ASSERT_EQ(cli({"read", "--com", "1", "--quiet"}).status, 0);
    ASSERT_EQ(cli({"store", "--com", "1", "--from", path("unit.pal"), "--yes", "--quiet"}).status,
              0);
    // The read, the store's own read before it writes, and the store.
    const CliRun history = cli({"history", "--room", "214"});
    EXPECT_EQ(history.status, 0);
    ASSERT_EQ(linesWith(history.out, "room 214"), 3) << history.out;
    EXPECT_NE(history.out.find("stored"), std::string::npos);
    // find returns the first occurrence, so the store's line must come before the first read line.
    EXPECT_LT(history.out.find("stored"), history.out.find("read "));  // newest first
    // As the History window filters: leading zeros and letter case do not count.
    EXPECT_EQ(cli({"history", "--room", "0214"}).out, history.out);
    // An unknown serial number prints nothing and exits with 1.
    const CliRun nobody = cli({"history", "--serial", "nobody"});
    EXPECT_EQ(nobody.out, "");
    EXPECT_EQ(nobody.status, 1);
    EXPECT_NE(nobody.err.find("no backup of serial number nobody is kept in"), std::string::npos)
        << nobody.err;

    // A backup is a palette: it restores the unit.
    const std::string newest = history.out.substr(0, history.out.find('\n'));
    const std::string stored = newest.substr(newest.rfind(' ') + 1);
    EXPECT_EQ(cli({"diff", stored, "com:1", "--quiet"}).status, 0);
    (void)unit;
}

struct DiffCase {
    std::string first;
    std::string second;
    int status;
    // Each output line's text up to its first space, i.e. the field name.
    std::vector<std::string> labels;  // of the lines printed, in order
};

TEST_F(CliLineTest, DiffNamesEveryDifferingFieldAsVerifyDoes) {
    startUnit(1);
    ASSERT_EQ(cli({"read", "--com", "1", "--to", path("unit.pal"), "--quiet"}).status, 0);
    const std::string unit = readFile(path("unit.pal"));
    writeFile(path("room.pal"), withField(unit, kRoomField, "215"));
    writeFile(path("moved.pal"),
              withField(withField(unit, kRoomField, "215"), kFacilityField, "Haus Linde"));

    // Status 0 means equal and 1 differing. A file that cannot be read gives 4, and com:2, a port
    // with no unit linked, gives 3.
    const std::vector<DiffCase> cases{
        {path("unit.pal"), path("unit.pal"), 0, {}},
        {path("unit.pal"), path("room.pal"), 1, {"TxtRoomNr"}},
        {path("unit.pal"),
         path("moved.pal"),
         1,
         {"TxtFacilityName", "TxtFacilityName", "TxtRoomNr"}},
        {"com:1", path("unit.pal"), 0, {}},
        {"com:1", path("room.pal"), 1, {"TxtRoomNr"}},
        // Could not read: neither "same" nor "different".
        {path("unit.pal"), path("missing.pal"), 4, {}},
        {path("unit.pal"), "com:2", 3, {}},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.first + " " + c.second);
        const CliRun run = cli({"diff", c.first, c.second, "--quiet"});
        EXPECT_EQ(run.status, c.status) << run.err;
        std::vector<std::string> labels;
        std::istringstream lines(run.out);
        // A line without a space yields the whole line, since find returns npos.
        for (std::string line; std::getline(lines, line);)
            labels.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(labels, c.labels) << run.out;
    }
    const CliRun room = cli({"diff", path("unit.pal"), path("room.pal")});
    // The full line: the field name padded to a column, then both record texts quoted at ten
    // characters each, first file first.
    EXPECT_EQ(room.out, "TxtRoomNr               \"214       \"  \"215       \"\n");
}

TEST_F(CliLineTest, DryRunReadsTheUnitAndSendsNothingAfter) {
    UnitSimProcess& unit = startUnit(1);
    ASSERT_EQ(cli({"read", "--com", "1", "--to", path("unit.pal"), "--quiet"}).status, 0);
    writeFile(path("room.pal"), withField(readFile(path("unit.pal")), kRoomField, "215"));
    // Only traffic after this count is compared, so the earlier read's lines are left out.
    const std::size_t before = unit.received().size();

    const CliRun run = cli(
        {"store", "--com", "1", "--from", path("room.pal"), "--keep-date", "--dry-run", "--quiet"});
    // Status 1, as in diff: the palette differs from the unit.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "TxtRoomNr               \"214       \"  \"215       \"\n");
    const std::vector<std::string> received = unit.received();
    // Four lines of read exchange, with no "RX <", the line the refused-store test checks the unit
    // never gets.
    EXPECT_EQ(
        std::vector<std::string>(received.begin() + static_cast<long>(before), received.end()),
        (std::vector<std::string>{"RX ?", "RX ^", "RX ?", "RX >"}));

    const CliRun unreadable =
        cli({"store", "--com", "1", "--from", path("missing.pal"), "--dry-run", "--quiet"});
    // A palette that cannot be read gives 4 here too, as in diff.
    EXPECT_EQ(unreadable.status, 4) << unreadable.err;
}

}  // namespace
}  // namespace quarvo::cli_test
