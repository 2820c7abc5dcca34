// quarvo-cli series --change against simulated units that each hold their
// own values, as the units of a facility do: only the named field changes,
// every other record of each unit stays as it was.

#include <chrono>
#include <cstdio>

#include "cli_series_fixture.h"
#include "default_records.h"

namespace quarvo::cli_test {
namespace {

using namespace std::chrono_literals;

// Record numbers as the simulator's --record option takes them, 1 to 59. records() and the test
// subtract one to index a vector, so kMenuPhone 56 is index 55.
constexpr int kRf1Priority = 20;
constexpr int kRf1Phone1 = 46;
constexpr int kSerial = 55;
constexpr int kMenuPhone = 56;

// Records are ten characters wide. A shorter text is filled out with spaces, so "0455" gains six
// and "QV-0101" three; a longer text is left as it is.
std::string padded(std::string text) {
    if (text.size() < 10) text.resize(10, ' ');
    return text;
}

// A unit of its own: its priority, RF1 number and serial number, and the
// Menu number it holds.
struct OwnUnit {
    std::string room;
    std::string priority;
    std::string rf1Phone;
    std::string serial;
    std::string menuPhone;

    // Simulator arguments: the gap, then four --record N=value overrides. The Menu number comes
    // last and the serial number third from last, and the timing test below overwrites exactly
    // those two entries by position, so this order must stay.
    std::vector<std::string> options() const {
        return {"--gap-ms", std::to_string(kUnitGapMs),
                "--record", std::to_string(kRf1Priority) + "=" + priority,
                "--record", std::to_string(kRf1Phone1) + "=" + rf1Phone,
                "--record", std::to_string(kSerial) + "=" + serial,
                "--record", std::to_string(kMenuPhone) + "=" + menuPhone};
    }
    // What the unit holds before the series: the simulator's records with its own.
    std::vector<std::string> records() const {
        // Starts from defaultRecords and overwrites the same four slots that options() sets,
        // padded as the unit sends them. The result is what the simulator should report before any
        // store.
        const RecordSet held = defaultRecords();
        std::vector<std::string> records(held.begin(), held.end());
        records[kRf1Priority - 1] = padded(priority);
        records[kRf1Phone1 - 1] = padded(rf1Phone);
        records[kSerial - 1] = padded(serial);
        records[kMenuPhone - 1] = padded(menuPhone);
        return records;
    }
};

// Rooms 0101 and 0102 hold a Menu number other than the 0455 the tests set; 0103 holds it already.
// The priorities 2, 5 and 6 give the dry run two changed RF1 values and one unchanged.
const std::vector<OwnUnit> kUnits{
    {"0101", "2", "0612000101", "QV-0101", "0301112233"},
    {"0102", "5", "0612000102", "QV-0102", "0301112233"},
    {"0103", "6", "0612000103", "QV-0103", "0455"},  // right already
};

class ChangeSeriesLineTest : public SeriesLineTest {
  protected:
    // The change series for rooms 0101 to 0103 on COM1, with `more` appended after the fixed
    // arguments (e.g. --resume or a second --change). The field is named in lower case, yet the
    // journal and output show "Menu phone number".
    std::vector<std::string> changeArguments(std::vector<std::string> more) {
        std::vector<std::string> arguments{
            "series",  "--com",     "1",      "--change", "menu phone number=0455",
            "--rooms", "0101-0103", "--auto", "--yes"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
};

TEST_F(ChangeSeriesLineTest, OnlyTheNamedFieldChangesInEachUnitAndAUnitRightAlreadyIsNotStored) {
    CliProcess series(home_, changeArguments({}));
    // One unit at a time on COM1. Each simulator starts only after the series asks for its room
    // and stops when the loop body ends, like a unit unplugged before the next one is connected.
    for (const OwnUnit& own : kUnits) {
        SCOPED_TRACE(own.room);
        ASSERT_TRUE(series.waitForError("Connect the unit for room " + own.room, 30s));
        UnitSimProcess unit(home_, 1, own.options());
        // Only 0103 already holds 0455. There the series is expected to read, find nothing to
        // change and store nothing.
        const bool right = own.menuPhone == "0455";
        ASSERT_TRUE(series.waitForError(right
                                            ? "Room " + own.room + ": already right, nothing stored"
                                            : "Room " + own.room + " done: VERIFY SUCEEDED !",
                                        60s))
            << series.err();
        // One store for each unit that needed the change, none for 0103.
        EXPECT_EQ(storesReceived(unit), right ? 0 : 1);
        // Record by record, what the unit holds now (its read-back, or the
        // series' read when nothing was stored): its own values, the Menu
        // number the only change.
        std::vector<std::string> expected = own.records();
        // Slot 56 (index 55) is the only expected difference from the unit's own records.
        expected[kMenuPhone - 1] = padded("0455");
        // lastRead keeps the last 59 records the simulator sent. A short read returns fewer, so
        // the size check fails before the slot loop runs.
        const std::vector<std::string> held = lastRead(unit.sentRecords());
        ASSERT_EQ(held.size(), 59u);
        for (std::size_t slot = 0; slot < 59; ++slot)
            EXPECT_EQ(held[slot], expected[slot]) << "record " << slot + 1;
    }
    // A room that was already right still counts among the programmed rooms in the summary.
    const CliRun run = series.finish(30s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Programmed 3: 0101 0102 0103\nSkipped 0:\nFailed 0:\n");
    const std::string journal = readFile(path("quarvo-series.csv"));
    EXPECT_EQ(linesWith(journal, "\"changes: Menu phone number=0455\""), 6);  // plan and rooms
    // Journal fields are quoted CSV, so quotes inside a value are doubled. There are two such
    // lines, for 0101 and 0102, both changed from 0301112233.
    EXPECT_EQ(linesWith(journal,
                        "\"verified\",\"Menu phone number: \"\"0301112233\"\" -> "
                        "\"\"0455\"\"\""),
              2);
    // Only 0103, with an empty detail field.
    EXPECT_EQ(linesWith(journal, "\"already right\",\"\""), 1);

    // The journal counts the unit right already as done.
    startUnit(1, kUnits[0].options());
    // The same changes with --resume: the journal lists all three rooms, 0103 included, so the
    // summary puts every room under the journal line and none under Programmed.
    const CliRun resumed = cli(changeArguments({"--resume"}));
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(
        resumed.out,
        "Programmed 0:\nAlready verified (journal) 3: 0101 0102 0103\nSkipped 0:\nFailed 0:\n");
    // Other changes are another series.
    const CliRun other = cli({"series", "--com", "1", "--change", "Menu phone number=0456",
                              "--rooms", "0101-0103", "--auto", "--yes", "--resume"});
    EXPECT_EQ(other.status, 2) << other.err;
    EXPECT_NE(other.err.find("was written for other changes (Menu phone number=0455)"),
              std::string::npos)
        << other.err;
}

TEST_F(ChangeSeriesLineTest, ADryRunSaysWhatWouldChangeAndStoresNothing) {
    // Two changes in the order given; the dry-run report lists them in that order for each room.
    CliProcess series(home_, changeArguments({"--dry-run", "--change", "RF1 pendant priority=5"}));
    int rooms = 0;
    for (const OwnUnit& own : kUnits) {
        SCOPED_TRACE(own.room);
        ASSERT_TRUE(series.waitForError("Connect the unit for room " + own.room, 30s));
        UnitSimProcess unit(home_, 1, own.options());
        // The READ's last record, then the unit is let go.
        ASSERT_TRUE(series.waitForError("Uploading Parameter = 59", 60s, ++rooms)) << series.err();
        EXPECT_EQ(storesReceived(unit), 0);
    }
    const CliRun run = series.finish(30s);
    EXPECT_EQ(run.status, 0) << run.err;
    // A value equal to the change's is reported unchanged (0102's priority 5, 0103's Menu number
    // 0455); the other four lines show old and new.
    EXPECT_EQ(run.out,
              "Room 0101: Menu phone number \"0301112233\" -> \"0455\"\n"
              "Room 0101: RF1 pendant priority \"2\" -> \"5\"\n"
              "Room 0102: Menu phone number \"0301112233\" -> \"0455\"\n"
              "Room 0102: RF1 pendant priority unchanged (\"5\")\n"
              "Room 0103: Menu phone number unchanged (\"0455\")\n"
              "Room 0103: RF1 pendant priority \"6\" -> \"5\"\n"
              "Programmed 0:\n"
              "Read, nothing stored (dry run) 3: 0101 0102 0103\n"
              "Skipped 0:\nFailed 0:\n");
    // A dry run keeps neither a journal nor a backup. history's status 1 means no backup was
    // found.
    EXPECT_FALSE(std::filesystem::exists(path("quarvo-series.csv")));
    EXPECT_EQ(cli({"history"}).status, 1);  // no backup kept
}

// Arguments appended to the series command, and a part of the error text each case must print.
struct Refused {
    std::vector<std::string> arguments;
    std::string said;
};

TEST_F(ChangeSeriesLineTest, ARefusedChangeTouchesNoUnit) {
    // A unit on the port shows, through its empty received list, that each refusal happens before
    // anything is sent.
    UnitSimProcess& unit = startUnit(1);
    // The comment line is skipped and the first change is valid, yet the invalid second change
    // refuses the whole file.
    writeFile(path("changes.txt"),
              "# new numbers\nMenu phone number=0455\nCancel phone number=9x\n");
    const Refused cases[] = {
        {{"--change", "Menu phone number=04a5"},
         "the Menu phone number cannot take \"04a5\": rule: digits only"},
        {{"--change", "Menu fone number=0455"}, "\"Menu fone number\" is no field of the unit"},
        {{"--changes", path("changes.txt")}, "the Cancel phone number cannot take \"9x\""},
        {{"--changes", path("missing.txt")}, "the changes file"},
        {{"--change", "Menu phone number=0455", "--from", path("facility.pal")},
         "--from stores a palette, --change and --changes only some fields: give one"},
        {{"--from", path("facility.pal"), "--dry-run"}, "--dry-run goes with --change"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.said);
        std::vector<std::string> arguments{"series",    "--com",  "1",    "--rooms",
                                           "0101-0103", "--auto", "--yes"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = cli(arguments);
        // Every refusal is a usage error with status 2, whatever is wrong: the value, the field
        // name, the file or the mix of options.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    // None of the six runs sent the unit anything or started a journal.
    EXPECT_TRUE(unit.received().empty());
    EXPECT_FALSE(std::filesystem::exists(path("quarvo-series.csv")));
}

// Seconds from connect to done for each of three rooms, with a USB adapter's
// batching, of a change series and of a palette series.
TEST_F(ChangeSeriesLineTest, FigureTimePerRoomOfAChangeAndAPaletteSeries) {
    writeFacilityPalette();
    // Each series its own rooms: the next one's standard error starts where
    // the last one's was.
    auto perRoom = [&](int first, const std::vector<std::string>& arguments) {
        std::vector<double> seconds;
        CliProcess series(home_, arguments);
        // kUnits[1] is used twice because the Menu and serial numbers are overwritten below. Every
        // unit then needs the change and gets a serial of its own, e.g. QV-201 for room 0201.
        for (const OwnUnit& own : {kUnits[0], kUnits[1], kUnits[1]}) {
            const std::string room = std::to_string(first + static_cast<int>(seconds.size()));
            ([&] {
                ASSERT_TRUE(series.waitForError("Connect the unit for room 0" + room, 30s));
            })();
            std::vector<std::string> options = own.options();
            options.back() = std::to_string(kMenuPhone) + "=0301112233";
            options[options.size() - 3] = std::to_string(kSerial) + "=QV-" + room;
            // A 16 ms latency makes the simulator hand its bytes over in batches, as a USB serial
            // adapter does.
            options.insert(options.end(), {"--latency-ms", "16"});
            UnitSimProcess unit(home_, 1, options);
            // Timing starts once the simulator is up, so each figure runs from connect to the done
            // line.
            const auto connected = std::chrono::steady_clock::now();
            ([&] {
                ASSERT_TRUE(series.waitForError("Room 0" + room + " done: VERIFY SUCEEDED !", 60s))
                    << series.err();
            })();
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - connected)
                    .count());
        }
        const CliRun run = series.finish(30s);
        EXPECT_EQ(run.status, 0) << run.out << run.err.substr(run.err.size() - 2000);
        return seconds;
    };
    const std::vector<double> change =
        perRoom(201, {"series", "--com", "1", "--change", "Menu phone number=0455", "--rooms",
                      "0201-0203", "--auto", "--yes", "--no-backups"});
    // The palette series starts without the change series' journal; the first test shows that a
    // journal is bound to the changes it was written for.
    std::filesystem::remove(path("quarvo-series.csv"));
    const std::vector<double> palette =
        perRoom(301, seriesArguments("0301-0303", {"--no-backups"}));
    ASSERT_EQ(change.size(), 3u);
    ASSERT_EQ(palette.size(), 3u);
    std::printf(
        "[ figures  ] seconds per room, 16 ms adapter: change series %.2f %.2f %.2f; "
        "palette series %.2f %.2f %.2f\n",
        change[0], change[1], change[2], palette[0], palette[1], palette[2]);
    // The change series may take at most a quarter longer than the palette series, plus half a
    // second. For example, a 2.0 s palette room allows a change room of under 3.0 s.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_LT(change[i], palette[i] * 1.25 + 0.5);
}

}  // namespace
}  // namespace quarvo::cli_test
