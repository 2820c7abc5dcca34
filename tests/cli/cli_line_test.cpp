// quarvo-cli's read, store and ports against simulated units.

#include <cstdio>

#include "cli_line_fixture.h"
#include "core/state/initial_content.h"
#include "core/text/colour.h"

namespace quarvo::cli_test {
namespace {

using line::UnitSimProcess;

// Line time of a read of 59 records after the version exchange: the unit's
// characters at 9600 baud and its gaps before answers and between records.
double readLineSeconds() {
    const int characters = 1 + 20 + 1 + 600;  // "!", version + terminator, "!", 60 records
    const int gaps = 2 + 60;
    // 622 characters at 1.042 ms each (ten bit times at 9600 baud) take about 0.648 s, and 62 gaps
    // of 15 ms take 0.93 s, about 1.58 s in all.
    return characters * 1.042e-3 + gaps * kUnitGapMs * 1e-3;
}

TEST_F(CliLineTest, ClonedUnitHoldsTheSameRecordsAsTheOriginal) {
    UnitSimProcess& original = startUnit(1);
    UnitSimProcess& replacement = startUnit(2);

    // Make the original differ from a fresh unit, so the clone shows.
    const CliRun backup = cli({"read", "--com", "1", "--to", path("fresh.palette"), "--quiet"});
    ASSERT_EQ(backup.status, 0) << backup.err;
    std::string changed = readFile(path("fresh.palette"));
    // The long facility name is read back as its first ten characters, "Haus Linde".
    changed = withField(changed, kFacilityField, "Haus Lindenhof, Ost");
    changed = withField(changed, kRoomField, "305");
    changed = withField(changed, kYearField, "12");
    changed = withField(changed, kMonthField, "3");
    changed = withField(changed, kDayField, "9");
    writeFile(path("changed.palette"), changed);
    const CliRun prepare = cli({"store", "--com", "1", "--from", path("changed.palette"), "--yes",
                                "--keep-date", "--quiet"});
    ASSERT_EQ(prepare.status, 0) << prepare.err;

    // Without --quiet, standard output carries the palette text and standard error the progress,
    // down to the 59th record.
    const CliRun readA = cli({"read", "--com", "1", "--to", path("unit.palette")});
    ASSERT_EQ(readA.status, 0) << readA.err;
    // The 59 records the original sent for this read; the clone's are compared with them slot by
    // slot below.
    const std::vector<std::string> recordsA = lastRead(original.sentRecords());
    ASSERT_EQ(recordsA.size(), 59u);
    EXPECT_NE(readA.out.find("\"Haus Linde\""), std::string::npos) << readA.out;
    EXPECT_NE(readA.err.find("Uploading Parameter = 59"), std::string::npos);

    // The clone is stored from the file readA wrote, and the verified read-back is reported on
    // standard error.
    const CliRun storeB =
        cli({"store", "--com", "2", "--from", path("unit.palette"), "--yes", "--keep-date"});
    ASSERT_EQ(storeB.status, 0) << storeB.err;
    EXPECT_NE(storeB.err.find("VERIFY SUCEEDED !"), std::string::npos) << storeB.err;

    const CliRun readB = cli({"read", "--com", "2", "--quiet"});
    ASSERT_EQ(readB.status, 0) << readB.err;
    const std::vector<std::string> recordsB = lastRead(replacement.sentRecords());
    ASSERT_EQ(recordsB.size(), 59u);
    for (std::size_t i = 0; i < 59; ++i) EXPECT_EQ(recordsB[i], recordsA[i]) << "slot " << i + 1;
    // Index 53, i.e. slot 54, holds the room 305, padded to ten characters.
    EXPECT_EQ(recordsB[53], "305       ");
    EXPECT_EQ(readB.out, readA.out);

    const double line = readLineSeconds();
    // Printed figures only, not checked: the measured wall times next to the computed line time.
    std::printf(
        "[ figures  ] read %.2f s, store with read-back %.2f s, read-back %.2f s; "
        "line time of one read %.2f s (gap %d ms)\n",
        readA.wall.count(), storeB.wall.count(), readB.wall.count(), line, kUnitGapMs);
}

TEST_F(CliLineTest, StoreIntoUnitOfAnotherVersionEndsWithItsMessage) {
    startUnit(1, {"--version", "VER_ORIR-4"});
    PaletteRecord record;
    // A palette of acceptable field values: non-text fields "0", light empty, redial fields and
    // silent "Y", other text fields "1", and the light colour set to the green area.
    for (std::size_t i = 0; i < record.size(); ++i) {
        const std::string_view what = kPaletteFields[i].what;
        record[i] = kPaletteFields[i].value != PaletteValue::Text  ? "0"
                    : what == "light"                              ? ""
                    : what.find("redial") == 0 || what == "silent" ? "Y"
                                                                   : "1";
        if (what == "light colour") record[i] = std::to_string(colour::kGreenArea);
    }
    record[54] = kPcSoftVersionStartText;  // the PC software version box
    writeFile(path("p.palette"), formatPaletteRecord(record));

    // The store reads the unit first: the read's box, then both versions.
    const CliRun run = cli({"store", "--com", "1", "--from", path("p.palette"), "--yes"});
    // Status 1; the message names both versions, the unit's VER_ORIR-4 and this program's
    // VER_ORIR-3.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("\nNOT COMPATIBLE ! Device Soft Version Different from PC Soft "
                           "Version!\nThe unit's software version is VER_ORIR-4; this "
                           "program's is VER_ORIR-3.\n"),
              std::string::npos)
        << run.err;
    // No VERIFY at all: the store stops after its read and never writes.
    EXPECT_EQ(run.err.find("VERIFY"), std::string::npos);
}

TEST_F(CliLineTest, ReadOfSilentUnitTimesOutLikeTheWindow) {
    startUnit(1, {"--silent"});
    const CliRun run = cli({"read", "--com", "1", "--quiet"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "TIMEOUT! Check Serial Connection ! (Soft Version, Read-Button1) \n");
    EXPECT_TRUE(run.out.empty());
    // Bounds around the 10 s budget: at least 9.5 s, and under 14 s to allow for start-up.
    EXPECT_GE(run.wall.count(), 9.5);  // the handshake's 10 s budget
    EXPECT_LT(run.wall.count(), 14.0);
}

TEST_F(CliLineTest, MissingPortIsNamedWithItsDevice) {
    std::filesystem::create_directories(path(".quarvo"));
    // ~/.quarvo/com2 links COM2 to a device that does not exist.
    std::filesystem::create_symlink(path("ttyUSB-gone"), path(".quarvo/com2"));
    const CliRun read = cli({"read", "--com", "2"});
    // Status 3, the same status diff gives for com:2. The message names the device and points to
    // ports, without the window's COM Select text.
    EXPECT_EQ(read.status, 3);
    EXPECT_NE(read.err.find(path("ttyUSB-gone")), std::string::npos) << read.err;
    EXPECT_NE(read.err.find("quarvo-cli ports shows the devices present"), std::string::npos)
        << read.err;
    EXPECT_EQ(read.err.find("COM Select"), std::string::npos) << read.err;

    const CliRun ports = cli({"ports"});
    EXPECT_EQ(ports.status, 0);
    // ports lists the link with its target and marks it missing.
    EXPECT_NE(ports.out.find("COM2  " + path("ttyUSB-gone") + " (link ~/.quarvo/com2)"),
              std::string::npos)
        << ports.out;
    EXPECT_NE(ports.out.find("missing"), std::string::npos);
}

TEST_F(CliLineTest, PortsShowsALinkedUnitAsPresent) {
    UnitSimProcess& unit = startUnit(1);
    const CliRun run = cli({"ports"});
    EXPECT_EQ(run.status, 0);
    const std::string firstLine = run.out.substr(0, run.out.find('\n'));
    // rfind at position 0 is a starts-with test: the first line begins with COM1 and the
    // simulator's pseudo-terminal path.
    EXPECT_EQ(firstLine.rfind("COM1  " + unit.ptyPath(), 0), 0u) << run.out;
    EXPECT_NE(firstLine.find("present"), std::string::npos) << run.out;
    EXPECT_TRUE(unit.received().empty());  // looked at, nothing sent
}

TEST_F(CliLineTest, StoreWithoutTerminalAndWithoutYesIsRefused) {
    UnitSimProcess& unit = startUnit(1);
    ASSERT_EQ(cli({"read", "--com", "1", "--to", path("u.palette"), "--quiet"}).status, 0);
    unit.received();
    // Without --yes and with no terminal to ask on, the confirmation counts as No, giving status
    // 1.
    const CliRun run = cli({"store", "--com", "1", "--from", path("u.palette"), "--quiet"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("STORE in DEVICE !  Device Soft Version Is Correct ! -> No"),
              std::string::npos)
        << run.err;
    // Not one "RX <" line reaches the unit across the read and the refused store.
    for (const std::string& line : unit.received()) EXPECT_NE(line, "RX <");
}

struct UsageCase {
    std::vector<std::string> arguments;
    std::string hint;
};

TEST_F(CliLineTest, UsageErrorsGiveStatus2AndOneLine) {
    const std::vector<UsageCase> cases{
        {{}, "no command given"},
        {{"erase"}, "unknown command 'erase'"},
        {{"read"}, "read needs --com N"},
        {{"read", "--com", "4"}, "--com needs a port number from 1 to 3"},
        {{"read", "--com"}, "--com needs a port number from 1 to 3"},
        {{"read", "--com", "1x"}, "--com needs a port number from 1 to 3"},
        {{"store", "--com", "1"}, "store needs --from FILE"},
        {{"read", "--com", "1", "--yes"}, "'--yes' is not an option of read"},
        {{"ports", "--com", "1"}, "'--com' is not an option of ports"},
        {{"diff", "a.pal"}, "diff needs two palette files or com:N"},
        {{"diff", "a.pal", "com:4"}, "com:N needs a port number from 1 to 3"},
        {{"series", "--com", "1", "--from", "f.pal"}, "series needs --rooms LIST"},
        {{"store", "--com", "1", "--from", "f.pal", "--dry-run", "--log"},
         "--dry-run stores nothing to log"},
        {{"history", "--room"}, "--room needs a room number"},
        {{"history", "--find"}, "--find needs a phone number"},
        {{"history", "--find", "1", "--latest"},
         "--find lists the units calling a number, --latest every unit: give one"},
        {{"history", "--latest", "--room", "1"},
         "--room and --serial go with the list of backups, not with --find or --latest"},
        {{"history", "--csv"}, "--csv goes with --find or --latest"},
    };
    // For every case: status 2, exactly one line on standard error with the quarvo-cli prefix and
    // the help hint, and nothing on standard output.
    for (const UsageCase& c : cases) {
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.hint;
        EXPECT_EQ(run.err, "quarvo-cli: " + c.hint + " (try 'quarvo-cli --help')\n");
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(CliLineTest, HelpGoesToStandardOutput) {
    // The empty string stands for --help alone, whose text must start with "Usage: quarvo-cli
    // COMMAND"; each command's help starts with that command's name.
    for (const std::string command :
         {"", "read", "store", "ports", "history", "diff", "series", "trace", "report"}) {
        std::vector<std::string> arguments;
        if (!command.empty()) arguments.push_back(command);
        arguments.push_back("--help");
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind("Usage: quarvo-cli " + (command.empty() ? "COMMAND" : command), 0),
                  0u)
            << run.out;
        // Help writes nothing to standard error.
        EXPECT_TRUE(run.err.empty());
    }
}

}  // namespace
}  // namespace quarvo::cli_test
