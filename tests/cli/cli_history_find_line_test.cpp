// history --find and --latest as a script runs them: over backups kept in the
// private home's history folder, the list on standard output, the exit status
// saying whether any unit calls the number.

#include "cli_line_fixture.h"
#include "files/common/csv_rows.h"

namespace quarvo::cli_test {
namespace {

class CliHistoryFind : public CliLineTest {
  protected:
    // A backup as the program names and writes it; every phone field empty but `menu`.
    void keepBackup(const std::string& stamp, const std::string& room, const std::string& serial,
                    const std::string& menu) {
        const std::filesystem::path folder =
            std::filesystem::path(home_) / ".local" / "share" / "quarvo" / "history";
        std::filesystem::create_directories(folder);
        PaletteRecord record;
        record.fill("          ");
        for (std::size_t colour : {7u, 15u, 23u, 31u, 39u, 47u}) record[colour] = "12648384";
        for (std::size_t date : {50u, 51u, 52u}) record[date] = "0";
        record[48] = "=cmd|' /C calc'!A0";
        record[49] = room;
        record[53] = serial;
        record[55] = menu;
        writeFile((folder / (stamp + "_room-" + room + "_serial-" + serial + "_read.pal")).string(),
                  formatPaletteRecord(record));
    }
};

TEST_F(CliHistoryFind, ListsTheUnitsWhoseNewestBackupCallsTheNumber) {
    keepBackup("2026-03-01_100000", "0101", "QV-1", "0301234567");
    keepBackup("2026-03-02_100000", "0101", "QV-1", "0309999999");
    keepBackup("2026-03-01_100000", "0102", "QV-2", "0301234567");

    const CliRun found = cli({"history", "--find", "0301234567"});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out.find("QV-1"), std::string::npos) << found.out;
    EXPECT_NE(found.out.find("2026-03-01 10:00:00  room 0102"), std::string::npos) << found.out;
    EXPECT_NE(found.out.find("Menu phone number"), std::string::npos);

    const CliRun csv = cli({"history", "--find", "0301234567", "--csv"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    const std::vector<CsvRow> rows = csvRowsWithLines(csv.out);
    ASSERT_GE(rows.size(), 2u) << csv.out;
    EXPECT_EQ(rows[1].fields[0], "0102");
    EXPECT_EQ(rows[1].fields[2], "'=cmd|' /C calc'!A0");

    const CliRun latest = cli({"history", "--latest"});
    EXPECT_EQ(latest.status, 0) << latest.err;
    EXPECT_NE(latest.out.find("2026-03-02 10:00:00  room 0101"), std::string::npos) << latest.out;
    EXPECT_EQ(std::count(latest.out.begin(), latest.out.end(), '\n'), 2);

    const CliRun none = cli({"history", "--find", "301234567"});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.out.empty());
    EXPECT_NE(none.err.find("calls 301234567"), std::string::npos) << none.err;
}

}  // namespace
}  // namespace quarvo::cli_test
