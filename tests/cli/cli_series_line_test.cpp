// quarvo-cli series: simulated units taking turns on COM1, one per room, as
// an installer plugs the cable into one unit after another: each next unit
// once the series has seen the last one go and asks for it. (A unit swapped
// in faster than about 2 s looks like the last one staying.)

#include <algorithm>
#include <cstdio>
#include <thread>

#include "cli_series_fixture.h"

namespace quarvo::cli_test {
namespace {

using namespace std::chrono_literals;

// The unit's side of one room at the simulator's pace: the version exchange
// and read, the store's version exchange, "!" before each record (after the
// unit's quiet time that ends a record), and the read-back.
double roomLineSeconds() {
    constexpr double kChar = 1.042e-3;
    constexpr double kGap = kUnitGapMs * 1e-3;
    constexpr double kSettle = 10e-3;
    const double read = (1 + 20 + 1 + 600) * kChar + (2 + 60) * kGap;
    const double version = (1 + 20) * kChar + 2 * kGap;
    const double transfer = 1 * kChar + kGap + 59 * (kChar + kSettle);
    const double readBack = (1 + 600) * kChar + (1 + 60) * kGap;
    return read + version + transfer + readBack;
}

// Every simulated unit starts with the same serial number, which a series
// takes for one unit put back: here the room list gives each its own.
TEST_F(SeriesLineTest, ThreeUnitsInTurnGetTheirRoomsAndTheListsSerials) {
    writeFacilityPalette();
    writeFile(path("rooms.csv"), "Room;Serial\r\n0101;SN-0101\r\n0102;SN-0102\r\n0103;SN-0103\r\n");
    CliProcess series(home_, seriesArguments(path("rooms.csv"), {"--log"}));
    std::vector<double> roomSeconds;
    for (const std::string room : {"0101", "0102", "0103"}) {
        SCOPED_TRACE(room);
        // As the installer does: the next unit once the series asks for it.
        ASSERT_TRUE(series.waitForError("Connect the unit for room " + room, 30s));
        UnitSimProcess unit(home_, 1, {"--gap-ms", std::to_string(kUnitGapMs)});
        const auto connected = std::chrono::steady_clock::now();
        ASSERT_TRUE(series.waitForError("Room " + room + " done: VERIFY SUCEEDED !", 60s))
            << series.err();
        roomSeconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - connected).count());
        if (room == std::string("0101")) {
            // Still connected: the series waits for it to go, never programs it twice.
            std::this_thread::sleep_for(2s);
            EXPECT_EQ(storesReceived(unit), 1);
            EXPECT_EQ(linesWith(series.err(), "Connect the unit for room 0102"), 0);
        }
        EXPECT_EQ(heldRecord(unit, ctl::TxtNewRoomNr), room + "      ");
        EXPECT_EQ(heldRecord(unit, ctl::TxtNewSerialNr),
                  "SN-" + room + "   ");  // the list's, not the palette's
    }
    const CliRun run = series.finish(30s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Programmed 3: 0101 0102 0103\nSkipped 0:\nFailed 0:\n");
    EXPECT_EQ(linesWith(readFile(path("quarvo-series.csv")), "\"verified\""), 3);
    EXPECT_EQ(linesWith(readFile(path("test999a.csv")), "SN-01"), 3);
    const CliRun history = cli({"history"});
    EXPECT_EQ(linesWith(history.out, "stored"), 3);
    EXPECT_EQ(linesWith(history.out, "read"), 4);  // the facility palette's unit too

    const double line = roomLineSeconds();
    std::printf("[ figures  ] seconds per room from connect to done:");
    for (const double seconds : roomSeconds) std::printf(" %.2f", seconds);
    std::printf("; line time of READ + STORE + read-back %.2f s; ratio %.2f .. %.2f\n", line,
                *std::min_element(roomSeconds.begin(), roomSeconds.end()) / line,
                *std::max_element(roomSeconds.begin(), roomSeconds.end()) / line);
}

TEST_F(SeriesLineTest, AnotherVersionStopsTheSeriesAndResumeGoesOnFromTheJournal) {
    writeFacilityPalette();
    writeFile(path("rooms.csv"), "room,serial\n0201\n0202,SN-0202\n");
    {
        CliProcess series(home_, seriesArguments(path("rooms.csv")));
        {
            UnitSimProcess good(home_, 1, {"--gap-ms", std::to_string(kUnitGapMs)});
            ASSERT_TRUE(series.waitForError("Room 0201 done", 60s)) << series.err();
        }
        ASSERT_TRUE(series.waitForError("Connect the unit for room 0202", 30s));
        UnitSimProcess other(home_, 1,
                             {"--gap-ms", std::to_string(kUnitGapMs), "--version", "VER_ORIR-4"});
        const CliRun run = series.finish(60s);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(
            run.err.find("\nNOT COMPATIBLE ! Device Soft Version Different from PC Soft Version!\n"
                         "The unit's software version is VER_ORIR-4; this program's is "
                         "VER_ORIR-3.\n"
                         "Room 0202 failed: NOT COMPATIBLE !"),
            std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "Programmed 1: 0201\nSkipped 0:\nFailed 1: 0202\n");
        EXPECT_EQ(storesReceived(other), 0);
    }
    UnitSimProcess replacement(home_, 1, {"--gap-ms", std::to_string(kUnitGapMs)});
    const CliRun resumed = runCli(home_, seriesArguments(path("rooms.csv"), {"--resume"}));
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(resumed.out,
              "Programmed 1: 0202\nAlready verified (journal) 1: 0201\nSkipped 0:\nFailed 0:\n");
    EXPECT_EQ(heldRecord(replacement, ctl::TxtNewSerialNr), "SN-0202   ");  // the list's serial
    const std::string journal = readFile(path("quarvo-series.csv"));
    EXPECT_EQ(linesWith(journal, "\"verified\""), 2);
    EXPECT_EQ(linesWith(journal, "\"failed: NOT COMPATIBLE !"), 1);
}

TEST_F(SeriesLineTest, AFailedRoomCanBeSkippedFromTheTerminal) {
    writeFacilityPalette();
    const std::string answers = "s\n";
    CliProcess series(home_, seriesArguments("0301,0302"), &answers);
    {
        UnitSimProcess other(home_, 1,
                             {"--gap-ms", std::to_string(kUnitGapMs), "--version", "VER_ORIR-4"});
        ASSERT_TRUE(series.waitForError("Disconnect the unit of room 0301", 60s)) << series.err();
    }
    ASSERT_TRUE(series.waitForError("Connect the unit for room 0302", 30s));
    UnitSimProcess good(home_, 1, {"--gap-ms", std::to_string(kUnitGapMs)});
    const CliRun run = series.finish(60s);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Programmed 1: 0302\nSkipped 1: 0301\nFailed 0:\n");
}

TEST_F(SeriesLineTest, WithoutAutoEnterStartsTheRoom) {
    writeFacilityPalette();
    UnitSimProcess unit(home_, 1, {"--gap-ms", std::to_string(kUnitGapMs)});
    std::vector<std::string> arguments = seriesArguments("0501");
    arguments.erase(std::find(arguments.begin(), arguments.end(), "--auto"));
    const std::string enter = "\n";
    const CliRun run = CliProcess(home_, arguments, &enter).finish(60s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(
                  "Connect the unit for room 0501 (1 of 1)\nPress Enter when it is connected.\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(heldRecord(unit, ctl::TxtNewRoomNr), "0501      ");
    EXPECT_EQ(heldRecord(unit, ctl::TxtNewSerialNr), "QV-004217 ");  // its own, not the palette's
}

TEST_F(SeriesLineTest, CtrlCSaysWhichRoomWasLeftUnverified) {
    writeFacilityPalette();
    {
        CliProcess waiting(home_, seriesArguments("0401-0402"));  // no unit yet
        ASSERT_TRUE(waiting.waitForError("Connect the unit for room 0401", 10s));
        std::this_thread::sleep_for(300ms);
        waiting.interrupt();
        const CliRun run = waiting.finish(10s);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "Programmed 0:\nSkipped 0:\nFailed 0:\nNot reached 2: 0401 0402\n");
    }
    UnitSimProcess unit(home_, 1, {"--gap-ms", std::to_string(kUnitGapMs)});
    CliProcess series(home_, seriesArguments("0401-0402"));
    ASSERT_TRUE(series.waitForError("Downloading ParameterNumber = 10", 60s)) << series.err();
    series.interrupt();
    const CliRun run = series.finish(10s);
    EXPECT_EQ(run.status, 130);
    EXPECT_NE(run.err.find("Interrupted: room 0401 was left unverified."), std::string::npos)
        << run.err;
}

// The figure for a whole facility: 60 rooms, each its own simulated unit in
// turn. About eight minutes, so not run by ctest:
//   cli_line_tests --gtest_also_run_disabled_tests --gtest_filter='*SixtyRooms*'
TEST_F(SeriesLineTest, DISABLED_SixtyRoomsAllVerifiedWithFlatMemory) {
    writeFacilityPalette();
    std::string rooms = "room,serial\n";  // a serial number each: the simulated units share one
    for (int room = 101; room <= 160; ++room)
        rooms += "0" + std::to_string(room) + ",SN-0" + std::to_string(room) + "\n";
    writeFile(path("rooms.csv"), rooms);
    CliProcess series(home_, seriesArguments(path("rooms.csv"), {"--log", "--quiet"}));
    long earlyKiB = 0;
    long lateKiB = 0;
    for (int room = 101; room <= 160; ++room) {
        ASSERT_TRUE(series.waitForError("Connect the unit for room", 30s, room - 100)) << room;
        UnitSimProcess unit(home_, 1, {"--gap-ms", std::to_string(kUnitGapMs)});
        ASSERT_TRUE(series.waitForError(" done: VERIFY SUCEEDED !", 60s, room - 100)) << room;
        // Sampled while it waits for this unit to be disconnected.
        if (room == 105) earlyKiB = series.residentKiB();
        if (room == 159) lateKiB = series.residentKiB();
    }
    const CliRun run = series.finish(30s);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(linesWith(run.out, "Programmed 60:"), 1);
    EXPECT_EQ(linesWith(readFile(path("quarvo-series.csv")), "\"verified\""), 60);
    EXPECT_EQ(linesWith(readFile(path("test999a.csv")), "SN-01"), 60);
    EXPECT_GT(earlyKiB, 0);
    EXPECT_LT(lateKiB, earlyKiB + 1024);
    std::printf(
        "[ figures  ] 60 rooms in %.0f s; resident memory after room 5: %ld KiB, after room 59: "
        "%ld KiB\n",
        run.wall.count(), earlyKiB, lateKiB);
}

}  // namespace
}  // namespace quarvo::cli_test
