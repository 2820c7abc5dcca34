// What quarvo-cli refuses before a unit is touched, what it asks before it
// overwrites one, and what it names when something differs.

#include <string>
#include <vector>

#include "cli_line_fixture.h"

namespace quarvo::cli_test {
namespace {

// True once the simulator logged any line starting with "RX "; rfind at position 0 only tests the
// prefix.
bool sentAnything(UnitSimProcess& unit) {
    for (const std::string& line : unit.received())
        if (line.rfind("RX ", 0) == 0) return true;
    return false;
}

// One value for one palette field, and the text the error message must contain to name it.
struct BadPaletteCase {
    std::size_t field;  // 0-based
    std::string value;
    std::string named;
};

// One row per rule; every command that takes a palette refuses it alike.
TEST_F(CliLineTest, PalettesTheWindowWouldRefuseNeverReachAUnit) {
    const std::string good = freshPalette("good.pal");
    UnitSimProcess& unit = startUnit(1);
    // The facility case checks only for a code point in the message, not the whole field
    // description.
    const std::vector<BadPaletteCase> cases{
        {0, "06-ABC-7", "field 1 (RED button phone number 1): \"06-ABC-7\""},
        {6, "Q", "field 7 (RED button light): \"Q\""},
        {57, "7", "field 58 (RED button priority): \"7\""},
        {53, "QV-12345678", "field 54 (serial number): \"QV-12345678\""},
        {kFacilityField, "Haus M\xC3\xBCller \xE2\x86\x92 Ost", "U+2192"},
    };
    // Each case overwrites odd.pal and goes through store --yes, store --dry-run and diff. Each
    // must exit 2 and name both the file and the field.
    for (const BadPaletteCase& c : cases) {
        SCOPED_TRACE(c.named);
        writeFile(path("odd.pal"), withField(good, c.field, c.value));
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {"store", "--com", "1", "--from", path("odd.pal"), "--yes"},
                 {"store", "--com", "1", "--from", path("odd.pal"), "--dry-run"},
                 {"diff", "com:1", path("odd.pal")}}) {
            const CliRun run = cli(command);
            EXPECT_EQ(run.status, 2) << command[0] << run.err;
            EXPECT_NE(run.err.find(path("odd.pal")), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        }
    }
    // Checked once after every case and command: none of them sent anything to the unit.
    EXPECT_FALSE(sentAnything(unit));

    // The same file in UTF-8 with a letter the unit has is stored in its code page.
    writeFile(path("utf8.pal"), withField(good, kFacilityField, "M\xC3\xBCller"));
    const CliRun stored = cli({"store", "--com", "1", "--from", path("utf8.pal"), "--yes"});
    ASSERT_EQ(stored.status, 0) << stored.err;
    // The last read-back must hold all 59 records. The expected facility record uses one byte for
    // the letter and is padded with spaces to ten characters.
    const std::vector<std::string> records = lastRead(unit.sentRecords());
    ASSERT_EQ(records.size(), 59u);
    EXPECT_EQ(records[51], "M\xFCller    ");
}

TEST_F(CliLineTest, ReadDoesNotReplaceAPaletteUnlessForced) {
    UnitSimProcess& unit = startUnit(1);
    writeFile(path("facility.pal"), "prepared");
    // Without --force the read exits 2, names --force, leaves the file's contents as they were and
    // sends nothing.
    const CliRun refused = cli({"read", "--com", "1", "--to", path("facility.pal")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("already exists"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(readFile(path("facility.pal")), "prepared");
    EXPECT_FALSE(sentAnything(unit));

    const CliRun forced =
        cli({"read", "--com", "1", "--to", path("facility.pal"), "--force", "--quiet"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(readFile(path("facility.pal")), "prepared");
}

TEST_F(CliLineTest, StoreKeepsWhatTheUnitHeldAndNamesItInItsQuestion) {
    const std::string good = freshPalette("good.pal");
    UnitSimProcess& unit = startUnit(1);
    writeFile(path("room215.pal"),
              withField(withField(good, kRoomField, "215"), kSerialField, "QV-2"));
    // Status 1: with no terminal and no --yes, the question is answered No.
    const CliRun run = cli({"store", "--com", "1", "--from", path("room215.pal"), "--quiet"});
    EXPECT_EQ(run.status, 1);  // no terminal, no --yes: No
    EXPECT_NE(run.err.find("The unit holds room 214, serial number "), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(path("room215.pal") + " gives room 215, serial number QV-2: the "
                                                 "unit's serial number is replaced.\n"
                                                 "STORE in DEVICE !  Device Soft Version Is "
                                                 "Correct ! -> No"),
              std::string::npos)
        << run.err;
    // "RX <" is the line storesReceived counts as a store, so no store reached the unit.
    for (const std::string& line : unit.received()) EXPECT_NE(line, "RX <");
    // The fresh unit's read and the store's own, though nothing was stored.
    const CliRun history = cli({"history", "--room", "214"});
    // Two reads and no store in room 214's history.
    EXPECT_EQ(linesWith(history.out, " read "), 2) << history.out;
    EXPECT_EQ(linesWith(history.out, " stored "), 0) << history.out;
}

TEST_F(CliLineTest, VersionAnswersAndEnds) {
    const CliRun run = cli({"--version"});
    EXPECT_EQ(run.status, 0);
    // rfind at position 0 gives 0 only when the output begins with "quarvo-cli ".
    EXPECT_EQ(run.out.rfind("quarvo-cli ", 0), 0u) << run.out;
    EXPECT_EQ(run.out.back(), '\n');
}

}  // namespace
}  // namespace quarvo::cli_test
