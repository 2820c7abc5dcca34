// Backups of units: names made safe from what the unit or a file says, never
// an existing file replaced, listed newest first.

#include <gtest/gtest.h>

#include <chrono>

#include "core/params/slot_table.h"
#include "fake_controls.h"
#include "files/history/backup_comparison.h"
#include "files/history/history_list.h"
#include "files/history/history_name.h"
#include "files/history/unit_backup.h"
#include "files/palette/palette_operations.h"
#include "files/palette/palette_record.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

// Pairs a raw text with the file-name part that safeNamePart is expected to make from it.
struct NameCase {
    std::string text;
    std::string safe;
};

TEST(safeNamePart, KeepsNoSeparatorDotOrControlCharacter) {
    // Trailing blanks are trimmed. Each slash, backslash, dot, colon, line break and control byte
    // becomes one underscore, so "x\ny\r\x01\x7f" gives "x_y___". Empty or all-blank text becomes
    // "none", and 40 letters are cut to 32. A dash is kept, as in "QV-004217".
    const NameCase cases[] = {
        {"0102      ", "0102"},
        {"QV-004217", "QV-004217"},
        {"../../etc", "______etc"},
        {"a/b\\c", "a_b_c"},
        {"..", "__"},
        {"x\ny\r\x01\x7f", "x_y___"},
        {"C:\\x", "C__x"},
        {"", "none"},
        {"          ", "none"},
        {std::string(40, 'A'), std::string(32, 'A')},
    };
    // The raw input is streamed after a failing expectation, so the failing case can be told apart
    // from the others.
    for (const NameCase& c : cases) EXPECT_EQ(safeNamePart(c.text), c.safe) << c.text;
}

TEST(historyFileName, IsTakenApartAgain) {
    const std::string name =
        historyFileName({2026, 3, 15, 10, 42, 33}, "0102", "../sn", BackupKind::Stored, 2);
    // The serial "../sn" comes out as "___sn", with both dots and the slash made underscores. The
    // last argument 2 appears as "-2" after the time, and the kind is written as the word
    // "stored".
    EXPECT_EQ(name, "2026-03-15_104233-2_room-0102_serial-___sn_stored.pal");
    // Parsing gives back the parts as they stand in the name, the made-safe serial included, not
    // the text first passed in.
    const std::optional<HistoryName> parsed = parseHistoryFileName(name);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->stamp, "2026-03-15_104233-2");
    EXPECT_EQ(parsed->room, "0102");
    EXPECT_EQ(parsed->serial, "___sn");
    EXPECT_EQ(parsed->kind, BackupKind::Stored);
    // A plain palette name has no stamp, room, serial or kind part, so it is not taken for a
    // backup name.
    EXPECT_FALSE(parseHistoryFileName("palette_10"));
}

class UnitBackup : public test::ScratchFolder {
  protected:
    // Every slot in kSlotTable first gets a ten-character filler. Then the slots bound to the
    // green room and serial text boxes get the given texts exactly as passed, blanks included.
    ModVelmora unitHolding(const std::string& room, const std::string& serial) {
        ModVelmora state;
        for (const SlotBinding& binding : kSlotTable) state.Slots[binding.slot] = "1         ";
        for (const SlotBinding& binding : kSlotTable) {
            if (binding.green == ctl::TxtNewRoomNr) state.Slots[binding.slot] = room;
            if (binding.green == ctl::TxtNewSerialNr) state.Slots[binding.slot] = serial;
        }
        return state;
    }
    // One time point is shared by every backup a test keeps, so two backups kept in the same test
    // get the same time and must be told apart some other way.
    const std::chrono::system_clock::time_point when = std::chrono::system_clock::now();
};

TEST_F(UnitBackup, NeverReplacesAFileAndListsNewestFirst) {
    const ModVelmora unit = unitHolding("0102      ", "QV/1      ");
    // Both calls pass the same unit, version text, kind and time, so only keepUnitBackup's refusal
    // to replace a file can make the second name differ.
    const BackupResult first = keepUnitBackup(unit, "VER_ORIR-3", BackupKind::Read, dir_, when);
    const BackupResult second = keepUnitBackup(unit, "VER_ORIR-3", BackupKind::Read, dir_, when);
    ASSERT_TRUE(first.result.ok() && second.result.ok()) << first.result.reason();
    EXPECT_NE(first.file, second.file);
    EXPECT_EQ(first.file.parent_path(), dir_);
    // The room's trailing blanks are trimmed and the slash in "QV/1" becomes an underscore in the
    // name.
    EXPECT_NE(first.file.filename().string().find("_room-0102_serial-QV_1_read.pal"),
              std::string::npos);

    // A backup is a palette of what the unit held.
    const PaletteParse parse = parsePaletteRecord(test::readBytes(first.file));
    ASSERT_TRUE(parse.ok());
    // The kept palette holds the room as the unit held it, padding included, in field 49, and the
    // version text passed in, in field 54.
    EXPECT_EQ(parse.record[49], "0102      ");
    EXPECT_EQ(parse.record[54], "VER_ORIR-3");

    const std::vector<HistoryEntry> listed = listHistory(dir_, "0102");
    ASSERT_EQ(listed.size(), 2u);
    // Entry 0 is the second backup, so newest-first order holds even though both share one time.
    EXPECT_EQ(listed[0].file, second.file);
    EXPECT_TRUE(listHistory(dir_, "0103").empty());
    // An empty room with the serial typed as "QV/1", slash and all, still finds both backups,
    // although the name holds "QV_1".
    EXPECT_EQ(listHistory(dir_, {}, "QV/1").size(), 2u);
}

TEST_F(UnitBackup, AFolderThatCannotBeMadeFailsWithAReason) {
    // A plain file sits at the path where the history folder would be made, so the folder cannot
    // be created. The test expects failure with a reason and that file's bytes untouched.
    test::writeBytes(dir_ / "history", "a file in the way");
    const BackupResult kept =
        keepUnitBackup(unitHolding("1", "2"), "V", BackupKind::Stored, dir_ / "history", when);
    EXPECT_FALSE(kept.result.ok());
    EXPECT_FALSE(kept.result.reason().empty());
    EXPECT_EQ(test::readBytes(dir_ / "history"), "a file in the way");
}

TEST(HistoryEntry, IsShownAndFoundByRoomOrSerialNumber) {
    const HistoryEntry entry{"/h/x.pal",
                             {"2026-03-15_104233-2", "0214", "QV-004217", BackupKind::Stored}};
    // The stamp is shown with a blank between date and time and colons in the time, and its "-2"
    // counter is dropped.
    EXPECT_EQ(shownBackupTime(entry), "2026-03-15 10:42:33");
    EXPECT_EQ(backupKindWord(entry.name.kind), "stored");
    struct Case {
        std::string typed;
        bool matches;
    };
    // Blank or empty text matches everything, and blanks around the text and letter case do not
    // count: " 21 " and "qv-0042" match. "QV/004217" and "QV_" do not match the stored serial.
    // "00214" is expected to match room 0214 while "1214" is not.
    for (const Case& c : {Case{"", true}, Case{"   ", true}, Case{"0214", true}, Case{" 21 ", true},
                          Case{"qv-0042", true}, Case{"QV/004217", false}, Case{"0215", false},
                          Case{"QV_", false}, Case{"00214", true}, Case{"1214", false}})
        EXPECT_EQ(backupMatches(entry, c.typed), c.matches) << '"' << c.typed << '"';
}

// A backup kept of a unit, loaded into a green area as READ from Palette
// loads it, with the date lists where the unit had them: Verify would find
// nothing different.
class BackupComparisonTest : public UnitBackup {
  protected:
    // Keeps a Read backup, parses it, and copies each text field into its control and each
    // list-index field into its list by number, so the window holds exactly what the backup holds.
    void SetUp() override {
        UnitBackup::SetUp();
        ModVelmora unit = unitHolding("0214      ", "QV-1      ");
        // Slot 1 gets its own value instead of the filler every other slot holds.
        unit.Slots[1] = "0041446681";
        backup = keepUnitBackup(unit, "VER_ORIR-3", BackupKind::Read, dir_, when).file;
        // An empty path means keepUnitBackup failed; the assertion ends SetUp there.
        ASSERT_FALSE(backup.empty());
        const PaletteParse parse = parsePaletteRecord(test::readBytes(backup));
        ASSERT_TRUE(parse.ok());
        for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
            const PaletteField& field = kPaletteFields[i];
            if (field.value == PaletteValue::Text) window.setText(field.control, parse.record[i]);
            if (field.value == PaletteValue::ListIndex)
                window.setIndex(field.control, std::stoi(parse.record[i]));
        }
    }
    std::filesystem::path backup;
    test::FakeControls window;
};

TEST_F(BackupComparisonTest, FindsEveryGreenFieldThatDiffersAsVerifyWould) {
    // Straight after SetUp, window and backup agree in every field.
    EXPECT_TRUE(compareBackupWithGreenArea(backup, window).differences.empty());

    // One text box and one date list are changed. Exactly these two differences are expected, in
    // this order. The tip shows the backup's room without its padding next to the new text.
    window.setText(ctl::TxtNewRoomNr, "0215");
    window.setIndex(ctl::ComboNewMonth, 3);
    const BackupComparison compared = compareBackupWithGreenArea(backup, window);
    ASSERT_TRUE(compared.result.ok());
    ASSERT_EQ(compared.differences.size(), 2u);
    EXPECT_EQ(compared.differences[0].green, ctl::TxtNewRoomNr);
    EXPECT_EQ(compared.differences[0].tip, R"(Backup: "0214" / New: "0215")");
    EXPECT_EQ(compared.differences[1].green, ctl::ComboNewMonth);
}

TEST_F(BackupComparisonTest, ABackupThatIsNoPaletteIsRefusedWithAReason) {
    // Overwrites the kept backup with a single three-field row, far too few fields for a palette.
    test::writeBytes(backup, "\"only\",\"three\",\"fields\"\r\n");
    const BackupComparison compared = compareBackupWithGreenArea(backup, window);
    EXPECT_FALSE(compared.result.ok());
    EXPECT_TRUE(compared.differences.empty());
    // A file that does not exist is refused too.
    EXPECT_FALSE(compareBackupWithGreenArea(dir_ / "gone.pal", window).result.ok());
}

}  // namespace
}  // namespace quarvo
