// The series journal: rows tied to the palette and the room list they were
// written for, the rooms --resume may skip, and --restart's fresh start.

#include "files/series/series_journal.h"

#include <gtest/gtest.h>

#include "files/series/changed_fields.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

// Identities read as palette name, palette digest and room list digest. A and B differ in palette
// and share the room list, while kOtherRooms keeps A's palette with another room list.
const SeriesIdentity kFacilityA{"a.pal", "aaaaaaaaaaaaaaaa", "1111111111111111"};
const SeriesIdentity kFacilityB{"b.pal", "bbbbbbbbbbbbbbbb", "1111111111111111"};
const SeriesIdentity kOtherRooms{"a.pal", "aaaaaaaaaaaaaaaa", "2222222222222222"};

using SeriesJournal = test::ScratchFolder;

// Builds a row for one room with a fixed time, serial 'QV-' plus the room, an empty backup and the
// given series. The ten strings after the series are left empty for tests to fill.
JournalRow row(const std::string& room, const std::string& result,
               const SeriesIdentity& series = kFacilityA) {
    return {"2026-03-15 10:42:33",
            room,
            "QV-" + room,
            result,
            "",
            series,
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            ""};
}

// Each room counts by its last row only: 0102, failed then verified, counts, while 0103, verified
// then failed, does not. A result with a comma and quotes stays in one cell. readJournal on a file
// not yet written reports exists as false.
TEST_F(SeriesJournal, RowsNameTheirPaletteAndOnlyTheLastRowOfARoomCounts) {
    const auto journal = dir_ / "quarvo-series.csv";
    EXPECT_FALSE(readJournal(journal, kFacilityA).exists);
    ASSERT_TRUE(appendJournalRow(journal, row("0101", kJournalVerified)).ok());
    ASSERT_TRUE(appendJournalRow(journal, row("0102", "failed: TIMEOUT, \"x\"")).ok());
    ASSERT_TRUE(appendJournalRow(journal, row("0103", kJournalVerified)).ok());
    ASSERT_TRUE(appendJournalRow(journal, row("0103", "failed: FAILURE  in TxtRoomNr")).ok());
    ASSERT_TRUE(appendJournalRow(journal, row("0102", kJournalVerified)).ok());

    const JournalState state = readJournal(journal, kFacilityA);
    EXPECT_TRUE(state.exists);
    EXPECT_EQ(state.otherSeries, "");
    // 0103 verified, then failed: its unit may hold anything now.
    EXPECT_EQ(state.verifiedRooms, (std::set<std::string>{"0101", "0102"}));
    // rfind from position 0 can only match at the start, so this checks that the file begins with
    // the 18 quoted headings, CRLF, and then the first row.
    EXPECT_EQ(test::readBytes(journal).rfind(
                  "\"Time\",\"Room\",\"Serial Number\",\"Result\",\"Backup\",\"Palette\","
                  "\"Palette Digest\",\"Room List Digest\",\"Backup Digest\",\"Port\",\"Device\","
                  "\"Program\",\"Installer\",\"Company\",\"Outcome\",\"Changes\","
                  "\"Held facility\",\"Held room\"\r\n"
                  "\"2026-03-15 10:42:33\",\"0101\"",
                  0),
              0u);
}

// Every column written comes back unchanged, including a serial that starts with '=' and a company
// name holding a comma. A row that left those fields empty reads them back empty.
TEST_F(SeriesJournal, EveryRowReadsBackWithItsPortDeviceAndBackupDigest) {
    const auto journal = dir_ / "quarvo-series.csv";
    JournalRow first = row("0101", kJournalVerified);
    first.backup = "/h/2026-03-15_104233_read.pal";
    first.backupDigest = "0123456789abcdef";
    first.port = "COM1";
    first.device = "/dev/ttyUSB0 (FT232R USB UART)";
    first.program = "quarvo 1.4.0";
    first.serial = "=1+1";  // a formula to a spreadsheet: kept as text, read back as written
    first.installer = "Jan de Vries";
    first.company = "Alarmtechniek, Noord";
    first.outcome = "verified";
    ASSERT_TRUE(appendJournalRow(journal, first).ok());
    ASSERT_TRUE(appendJournalRow(journal, row("0102", "failed: TIMEOUT")).ok());

    const JournalRows read = readJournalRows(journal);
    ASSERT_TRUE(read.read.ok()) << read.read.reason();
    ASSERT_EQ(read.rows.size(), 2u);
    const JournalRow& back = read.rows[0];
    EXPECT_EQ(back.serial, "=1+1");
    EXPECT_EQ(back.backup, first.backup);
    EXPECT_EQ(back.backupDigest, first.backupDigest);
    EXPECT_EQ(back.port, "COM1");
    EXPECT_EQ(back.device, first.device);
    EXPECT_EQ(back.program, "quarvo 1.4.0");
    EXPECT_EQ(back.series.paletteDigest, kFacilityA.paletteDigest);
    EXPECT_EQ(back.installer, "Jan de Vries");
    EXPECT_EQ(back.company, "Alarmtechniek, Noord");
    EXPECT_EQ(back.outcome, "verified");
    EXPECT_EQ(read.rows[1].result, "failed: TIMEOUT");
    EXPECT_EQ(read.rows[1].installer, "");
}

// Planned rows, written in one call, mark the journal as planned but hold no room. After 0101 is
// verified and 0102 fails and is then skipped, only 0101 counts as verified, both rooms are held,
// and all six rows remain in the file.
TEST_F(SeriesJournal, ThePlanNamesNoRoomAsTriedAndASkipDoesNotHideTheFailure) {
    const auto journal = dir_ / "quarvo-series.csv";
    ASSERT_TRUE(
        appendJournalRows(journal, {row("0101", kJournalPlanned), row("0102", kJournalPlanned),
                                    row("0103", kJournalPlanned)})
            .ok());
    JournalState state = readJournal(journal, kFacilityA);
    EXPECT_TRUE(state.planned);
    EXPECT_TRUE(state.roomsHeld.empty());  // nothing to resume or restart yet

    ASSERT_TRUE(appendJournalRow(journal, row("0101", kJournalVerified)).ok());
    ASSERT_TRUE(appendJournalRow(journal, row("0102", "failed: TIMEOUT")).ok());
    ASSERT_TRUE(appendJournalRow(journal, row("0102", kJournalSkipped)).ok());
    state = readJournal(journal, kFacilityA);
    EXPECT_EQ(state.verifiedRooms, (std::set<std::string>{"0101"}));
    EXPECT_EQ(state.roomsHeld, (std::set<std::string>{"0101", "0102"}));
    EXPECT_EQ(readJournalRows(journal).rows.size(), 6u);
}

// A journal with only the first eight headings still reads, with its later fields empty. A file
// with other headings and a missing file are both refused.
TEST_F(SeriesJournal, RowsOfAnOlderJournalReadWithoutTheLaterColumnsAndOtherFilesAreRefused) {
    const auto older = dir_ / "older.csv";
    test::writeBytes(
        older,
        "\"Time\",\"Room\",\"Serial Number\",\"Result\",\"Backup\",\"Palette\","
        "\"Palette Digest\",\"Room List Digest\"\r\n"
        "\"2026-03-15 10:42:33\",\"0101\",\"QV-1\",\"verified\",\"\",\"a.pal\",\"aa\",\"11\"\r\n");
    const JournalRows read = readJournalRows(older);
    ASSERT_TRUE(read.read.ok());
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].room, "0101");
    EXPECT_EQ(read.rows[0].port, "");
    EXPECT_EQ(read.rows[0].changes, "");

    const auto other = dir_ / "test999a.csv";
    test::writeBytes(other, "\"Date\",\"Room\",\"Serial\"\r\n\"2026-03-15\",\"0101\",\"QV-1\"\r\n");
    EXPECT_FALSE(readJournalRows(other).read.ok());
    EXPECT_FALSE(readJournalRows(dir_ / "missing.csv").read.ok());
}

// The columns after Outcome are found by their headings: written in any
// order, beside a column this program does not know, or not at all.
TEST_F(SeriesJournal, TheHeldFacilityAndRoomReadBackByTheirHeadings) {
    // Quotes, a comma and a leading '=' in the held cells survive a write and a read.
    const auto journal = dir_ / "quarvo-series.csv";
    JournalRow written = row("0101", kJournalVerified);
    written.heldFacility = "Haus Sued, \"Ost\"";
    written.heldRoom = "=0305";  // a formula to a spreadsheet: kept as text
    ASSERT_TRUE(appendJournalRow(journal, written).ok());
    const JournalRows read = readJournalRows(journal);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].heldFacility, written.heldFacility);
    EXPECT_EQ(read.rows[0].heldRoom, "=0305");

    // These are the fifteen headings through Outcome and one row of cells for them; each layout
    // below adds its own later columns.
    const std::string before =
        "\"Time\",\"Room\",\"Serial Number\",\"Result\",\"Backup\",\"Palette\","
        "\"Palette Digest\",\"Room List Digest\",\"Backup Digest\",\"Port\",\"Device\","
        "\"Program\",\"Installer\",\"Company\",\"Outcome\"";
    const std::string cells =
        "\"2026-03-15 10:42:33\",\"0101\",\"QV-1\",\"verified\",\"\",\"a.pal\",\"aa\",\"11\","
        "\"\",\"COM1\",\"\",\"\",\"\",\"\",\"verified\"";
    struct Layout {
        const char* what;
        std::string journal;
        std::string facility;
        std::string room;
    };
    // The layouts put Held room, Changes and Held facility in another order, leave them out
    // entirely, or end a row before the held room, which then reads as empty.
    const Layout layouts[] = {
        {"reordered, another column between",
         before + ",\"Held room\",\"Changes\",\"Held facility\"\r\n" + cells +
             ",\"0305\",\"3 fields\",\"Haus Sued\"\r\n",
         "Haus Sued", "0305"},
        {"an older journal without them", before + "\r\n" + cells + "\r\n", "", ""},
        {"a row cut short of them",
         before + ",\"Held facility\",\"Held room\"\r\n" + cells + ",\"Haus Sued\"\r\n",
         "Haus Sued", ""},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        const auto file = dir_ / "layout.csv";
        test::writeBytes(file, layout.journal);
        const JournalRows rows = readJournalRows(file);
        ASSERT_TRUE(rows.read.ok()) << rows.read.reason();
        ASSERT_EQ(rows.rows.size(), 1u);
        EXPECT_EQ(rows.rows[0].outcome, "verified");
        EXPECT_EQ(rows.rows[0].heldFacility, layout.facility);
        EXPECT_EQ(rows.rows[0].heldRoom, layout.room);
    }
}

// content is the file's bytes for one case, and otherSeries is the exact name readJournal must
// give.
struct OtherCase {
    const char* what;
    std::string content;  // the journal's bytes, after a row for facility A
    std::string otherSeries;
};

// A journal holding any row of another series is named by otherSeries and counts no room, not even
// 0101, which was verified for facility A. identityRows removes the file so each call starts
// fresh; its bytes are taken while the table is built and written back before each read.
TEST_F(SeriesJournal, AJournalOfAnotherSeriesIsNamedAndSkipsNothing) {
    const auto journal = dir_ / "quarvo-series.csv";
    const auto identityRows = [&](const SeriesIdentity& series) {
        std::filesystem::remove(journal);
        EXPECT_TRUE(appendJournalRow(journal, row("0101", kJournalVerified, kFacilityA)).ok());
        EXPECT_TRUE(appendJournalRow(journal, row("0102", kJournalVerified, series)).ok());
        return test::readBytes(journal);
    };
    const OtherCase cases[] = {
        {"another palette", identityRows(kFacilityB), "another palette (b.pal)"},
        {"another room list", identityRows(kOtherRooms), "another room list"},
        {"a journal from before rows named their palette",
         "\"Time\",\"Room\",\"Serial Number\",\"Result\",\"Backup\"\r\n"
         "\"t\",\"0101\",\"QV-1\",\"verified\",\"\"\r\n",
         "an older kind of journal that does not name its palette"},
    };
    for (const OtherCase& c : cases) {
        test::writeBytes(journal, c.content);
        const JournalState state = readJournal(journal, kFacilityA);
        EXPECT_EQ(state.otherSeries, c.otherSeries) << c.what;
        EXPECT_TRUE(state.verifiedRooms.empty()) << c.what;
    }
}

// Change series are named 'changes: ...'. When two change sets differ, the written one is named
// without that prefix. A palette read over a change series calls it a change series and gives its
// full name, and a change set read over a palette names the palette file.
TEST_F(SeriesJournal, AJournalOfAChangeSeriesIsNamedByItsChanges) {
    const auto journal = dir_ / "quarvo-series.csv";
    const SeriesIdentity menu{"changes: Menu phone number=0455", "cccccccccccccccc",
                              "1111111111111111"};
    const SeriesIdentity otherMenu{"changes: Menu phone number=0456", "dddddddddddddddd",
                                   "1111111111111111"};
    struct Case {
        const char* what;
        SeriesIdentity written;
        SeriesIdentity readAs;
        std::string otherSeries;
    };
    const Case cases[] = {
        {"other changes", menu, otherMenu, "other changes (Menu phone number=0455)"},
        {"a palette over changes", menu, kFacilityA,
         "a change series (changes: Menu phone number=0455)"},
        {"changes over a palette", kFacilityA, menu, "another palette (a.pal)"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(journal);
        ASSERT_TRUE(appendJournalRow(journal, row("0101", kJournalVerified, c.written)).ok());
        const JournalState state = readJournal(journal, c.readAs);
        EXPECT_EQ(state.otherSeries, c.otherSeries) << c.what;
        EXPECT_TRUE(state.verifiedRooms.empty()) << c.what;
    }
}

TEST_F(SeriesJournal, ARowCutShortIsNotCountedAndItsLineIsSaid) {
    const auto journal = dir_ / "quarvo-series.csv";
    ASSERT_TRUE(appendJournalRow(journal, row("0101", kJournalVerified)).ok());
    const std::string whole = test::readBytes(journal);
    ASSERT_TRUE(appendJournalRow(journal, row("0102", kJournalVerified)).ok());
    const std::string withSecond = test::readBytes(journal);
    // A run that died while its row was written by something else than the
    // safe writer (a copy, an editor): the row ends inside a quoted cell, or
    // before its last columns.
    const std::size_t insideLastDigest = withSecond.rfind(kFacilityA.roomListDigest) + 5;
    // whole.size() + 30 falls in the second row. Its quoted time takes 21 bytes; a comma, the
    // quoted room (6 bytes) and another comma bring it to 29, so the cut keeps only the serial
    // cell's opening quote.
    for (const std::size_t cut : {whole.size() + 30, insideLastDigest}) {
        test::writeBytes(journal, withSecond.substr(0, cut));
        const JournalState state = readJournal(journal, kFacilityA);
        EXPECT_EQ(state.otherSeries, "") << cut;
        EXPECT_EQ(state.verifiedRooms, (std::set<std::string>{"0101"})) << cut;
        EXPECT_EQ(state.incompleteLines, (std::vector<std::size_t>{3})) << cut;
    }
}

// setJournalAside keeps the journal under a name with the given stamp. Since that name is taken,
// it adds '-2' and leaves the other file as it was, after which no journal exists under the old
// name.
TEST_F(SeriesJournal, SetAsideKeepsTheOldJournalUnderANewNameNeverReplacingOne) {
    const auto journal = dir_ / "quarvo-series.csv";
    ASSERT_TRUE(appendJournalRow(journal, row("0101", kJournalVerified, kFacilityB)).ok());
    const std::string old = test::readBytes(journal);
    test::writeBytes(dir_ / "quarvo-series-20260315-104233.csv", "someone else's");

    std::filesystem::path keptAs;
    ASSERT_TRUE(setJournalAside(journal, "20260315-104233", keptAs).ok());
    EXPECT_EQ(keptAs, dir_ / "quarvo-series-20260315-104233-2.csv");
    EXPECT_EQ(test::readBytes(keptAs), old);
    EXPECT_EQ(test::readBytes(dir_ / "quarvo-series-20260315-104233.csv"), "someone else's");
    EXPECT_FALSE(readJournal(journal, kFacilityA).exists);
}

// Values holding ';', ' -> ', ': ', quotes and a comma pass through changedFieldsCell, the journal
// and parseChangedFieldsCell unchanged, and so does an empty old value. One field is written as
// the name, ': ', the quoted old value, ' -> ' and the quoted new value.
TEST_F(SeriesJournal, AChangeSeriesRowKeepsItsChangesAndReadsThemBack) {
    const auto journal = dir_ / "quarvo-series.csv";
    // Values that hold the cell's own marks: ";", " -> ", ": ", quotes, a comma.
    const std::vector<ChangedField> fields{
        {"Menu phone number", "0301", "0455"},
        {"facility name", "Haus \"A\"; -> B", "Haus B: Nord, Ost"},
        {"RF2 wall-mount light", "", "W"},
    };
    JournalRow changed = row("0101", kJournalVerified);
    changed.changes = changedFieldsCell(fields);
    ASSERT_TRUE(appendJournalRow(journal, changed).ok());
    const JournalRows read = readJournalRows(journal);
    ASSERT_TRUE(read.read.ok());
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].changes, changed.changes);
    const auto back = parseChangedFieldsCell(read.rows[0].changes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, fields);
    EXPECT_EQ(changedFieldsCell({fields[0]}), "Menu phone number: \"0301\" -> \"0455\"");
}

// Refused cells have values without quotes, a quote left open, no colon after the name, two fields
// joined by a bare ';', '-' instead of '->', or an empty name. An empty cell is not refused: it
// parses to an empty list.
TEST(ChangedFieldsCell, ACellNotAsWrittenIsRefused) {
    for (const std::string cell :
         {"Menu phone number: 0301 -> 0455", "Menu phone number: \"0301\" -> \"0455",
          "Menu phone number \"0301\" -> \"0455\"", "Menu: \"1\" -> \"2\";Other: \"1\" -> \"2\"",
          "Menu: \"1\" - \"2\"", ": \"1\" -> \"2\""}) {
        EXPECT_FALSE(parseChangedFieldsCell(cell)) << cell;
    }
    const auto none = parseChangedFieldsCell("");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

}  // namespace
}  // namespace quarvo
