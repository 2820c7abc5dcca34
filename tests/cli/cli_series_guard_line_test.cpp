// A room series that cannot program the wrong thing: a room list or journal
// that does not fit is refused before any unit is touched, a unit is one
// room, and a port that cannot be used is said.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "cli_series_fixture.h"

namespace quarvo::cli_test {
namespace {

using namespace std::chrono_literals;

const std::string kBom = "\xEF\xBB\xBF";

std::vector<std::string> unitArguments() {
    return {"--gap-ms", std::to_string(kUnitGapMs)};
}

int filesNamed(const std::string& folder, const std::string& prefix) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().rfind(prefix, 0) == 0;
    return count;
}

TEST_F(SeriesLineTest, ARoomListThatBreaksTheFieldRulesTouchesNoUnit) {
    writeFacilityPalette();
    UnitSimProcess& unit = startUnit(1);
    const std::size_t before = unit.received().size();

    writeFile(path("rooms.csv"), kBom + "Room;Serial\r\n0101;SN-1\r\n01O2;SN-2\r\n");
    const CliRun refused = cli(seriesArguments(path("rooms.csv")));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(path("rooms.csv") + ", line 3: room \"01O2\" has a character other "
                                                   "than the digits 0-9"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(unit.received().size(), before);

    // As a European spreadsheet saves it: the heading is not a room, and the
    // second column is no serial number.
    writeFile(path("rooms.csv"), kBom + "Room;Floor\r\n0101;1\r\n");
    const CliRun run = cli(seriesArguments(path("rooms.csv")));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(heldRecord(unit, ctl::TxtNewRoomNr), "0101      ");
    EXPECT_EQ(heldRecord(unit, ctl::TxtNewSerialNr), "QV-004217 ");
}

// One folder, two facilities: the second palette's --resume must not trust
// the first one's journal.
TEST_F(SeriesLineTest, AJournalOfAnotherPaletteIsRefusedUntilRestart) {
    writeFacilityPalette();
    writeFile(path("other.pal"),
              withField(readFile(path("facility.pal")), kFacilityField, "Haus Linde"));
    UnitSimProcess& unit = startUnit(1);
    const std::string journalLine = "Series journal: " + path("quarvo-series.csv");

    const CliRun first = cli(seriesArguments("0101"));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(linesWith(first.err, journalLine), 2);  // at the start and at the end

    std::vector<std::string> other = seriesArguments("0101", {"--resume"});
    other[4] = path("other.pal");
    const CliRun resumed = cli(other);
    EXPECT_EQ(resumed.status, 2);
    EXPECT_NE(resumed.err.find("was written for another palette (" + path("facility.pal") + ")"),
              std::string::npos)
        << resumed.err;
    EXPECT_EQ(resumed.out, "");
    EXPECT_EQ(storesReceived(unit), 1);

    other.back() = "--restart";
    const CliRun restarted = cli(other);
    EXPECT_EQ(restarted.status, 0) << restarted.err;
    EXPECT_EQ(restarted.out, "Programmed 1: 0101\nSkipped 0:\nFailed 0:\n");
    EXPECT_EQ(storesReceived(unit), 2);
    EXPECT_EQ(filesNamed(home_, "quarvo-series-"), 1);  // the first journal, kept
    EXPECT_EQ(linesWith(readFile(path("quarvo-series.csv")), "\"verified\""), 1);
}

// A second run in the same folder must not program the rooms again unasked,
// and no series runs without its journal and its backups.
TEST_F(SeriesLineTest, ASeriesWithoutItsSafetyNetsTouchesNoUnit) {
    writeFacilityPalette();
    UnitSimProcess& unit = startUnit(1);
    ASSERT_EQ(cli(seriesArguments("0101")).status, 0);

    const CliRun again = cli(seriesArguments("0101"));
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("already holds 1 room(s) of this series (1 verified). Nothing was "
                             "programmed. Give --resume"),
              std::string::npos)
        << again.err;

    std::filesystem::rename(path("quarvo-series.csv"), path("kept.csv"));
    std::filesystem::create_directory(path("quarvo-series.csv"));  // in the way of the journal
    const CliRun noJournal = cli(seriesArguments("0101"));
    EXPECT_EQ(noJournal.status, 2);
    EXPECT_NE(noJournal.err.find("quarvo-series.csv cannot be written: it is not a file"),
              std::string::npos)
        << noJournal.err;
    EXPECT_EQ(storesReceived(unit), 1);

    std::filesystem::remove(path("quarvo-series.csv"));
    std::filesystem::remove_all(path(".local/share/quarvo"));
    writeFile(path(".local/share/quarvo"), "");  // no folder for the backups
    const CliRun noBackups = cli(seriesArguments("0101"));
    EXPECT_EQ(noBackups.status, 2);
    EXPECT_NE(noBackups.err.find("Give --no-backups"), std::string::npos) << noBackups.err;
    EXPECT_EQ(storesReceived(unit), 1);
    EXPECT_FALSE(std::filesystem::exists(path("quarvo-series.csv")));

    const CliRun without = cli(seriesArguments("0101", {"--no-backups"}));
    EXPECT_EQ(without.status, 0) << without.err;
    EXPECT_EQ(storesReceived(unit), 2);
    EXPECT_EQ(linesWith(readFile(path("quarvo-series.csv")), "\"verified\",\"\","), 1);
}

// A unit that misses an answer (busy, a glitch on the cable) is still the
// unit just programmed: the series waits for it to go.
TEST_F(SeriesLineTest, AUnitThatMissesOneAnswerIsNotTakenForTheNextRoom) {
    writeFacilityPalette();
    writeFile(path("rooms.csv"), "room,serial\n0101,SN-0101\n0102,SN-0102\n");
    CliProcess series(home_, seriesArguments(path("rooms.csv")));
    {
        UnitSimProcess unit(home_, 1, unitArguments());
        ASSERT_TRUE(series.waitForError("Disconnect the unit of room 0101", 60s)) << series.err();
        std::this_thread::sleep_for(700ms);
        ::kill(unit.pid(), SIGSTOP);  // about one ask goes unanswered
        std::this_thread::sleep_for(600ms);
        ::kill(unit.pid(), SIGCONT);
        EXPECT_FALSE(series.waitForError("Connect the unit for room 0102", 4s)) << series.err();
        EXPECT_EQ(storesReceived(unit), 1);
    }
    ASSERT_TRUE(series.waitForError("Connect the unit for room 0102", 30s)) << series.err();
    UnitSimProcess next(home_, 1, unitArguments());
    const CliRun run = series.finish(60s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(heldRecord(next, ctl::TxtNewSerialNr), "SN-0102   ");
}

// Every simulated unit starts as serial number QV-004217, so a second one is,
// to the series, the first one put back.
TEST_F(SeriesLineTest, AUnitPutBackForTheNextRoomIsRefusedNamingBothRooms) {
    writeFacilityPalette();
    CliProcess series(home_, seriesArguments("0101,0102"));
    {
        UnitSimProcess first(home_, 1, unitArguments());
        ASSERT_TRUE(series.waitForError("Disconnect the unit of room 0101", 60s)) << series.err();
    }
    ASSERT_TRUE(series.waitForError("Connect the unit for room 0102", 30s)) << series.err();
    {
        UnitSimProcess putBack(home_, 1, unitArguments());
        ASSERT_TRUE(series.waitForError("Disconnect it.", 60s)) << series.err();
        EXPECT_NE(
            series.err().find("This unit (serial number QV-004217) was programmed as room 0101 "
                              "in this series: it is not the unit of room 0102. Nothing was "
                              "stored."),
            std::string::npos)
            << series.err();
        EXPECT_EQ(storesReceived(putBack), 0);
    }
    ASSERT_TRUE(series.waitForError("Connect the unit for room 0102", 30s, 2)) << series.err();
    series.interrupt();
    const CliRun run = series.finish(10s);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Programmed 1: 0101\nSkipped 0:\nFailed 0:\nNot reached 1: 0102\n");
    // Nothing happened to it: the journal holds its plan and the refused unit, no store.
    const std::string journal = readFile(path("quarvo-series.csv"));
    std::istringstream rows(journal);
    for (std::string row; std::getline(rows, row);) {
        if (row.find("\"0102\"") == std::string::npos) continue;
        EXPECT_EQ(row.find("\"verified\""), std::string::npos) << row;
        if (row.find("\"failed") != std::string::npos) {
            EXPECT_NE(row.find("Nothing was stored."), std::string::npos) << row;
        }
    }
}

// As store --log: the unit is done, but a series that cannot log its units
// does not go on to the next.
TEST_F(SeriesLineTest, ALogThatCannotBeWrittenStopsTheSeriesAfterThatRoom) {
    writeFacilityPalette();
    std::filesystem::create_directory(path("test999a.csv"));  // in the way of the log
    startUnit(1);
    const CliRun run = cli(seriesArguments("0101,0102", {"--log"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("The installation log test999a.csv was NOT written: "),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("The series stops: the installation log could not be written."),
              std::string::npos);
    EXPECT_EQ(run.out, "Programmed 1: 0101\nSkipped 0:\nFailed 0:\nNot reached 1: 0102\n");
    EXPECT_EQ(linesWith(readFile(path("quarvo-series.csv")), "\"verified\""), 1);
}

TEST_F(SeriesLineTest, AutoNamesAPortHeldByAnotherProgramAndEnds) {
    writeFacilityPalette();
    UnitSimProcess& unit = startUnit(1);
    const int held = ::open(unit.ptyPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const CliRun run = cli(seriesArguments("0101"));
    ::close(held);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("it is in use by another program"), std::string::npos) << run.err;
    EXPECT_LT(run.wall.count(), 20.0);
}

}  // namespace
}  // namespace quarvo::cli_test
