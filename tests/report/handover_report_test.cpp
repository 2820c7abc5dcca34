// quarvo-cli report run as a child process on journals made here, the PDF
// read back by its text (pdftotext) and its fonts (pdffonts).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/common/utf8_path.h"
#include "files/palette/palette_record.h"
#include "files/series/changed_fields.h"
#include "files/series/series_digests.h"
#include "files/series/series_journal.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

namespace fs = std::filesystem;

// Holds what one run of the report program left behind. status is its exit code, or -1 when the
// child did not end by exiting; out is what it wrote to stdout; err is its stderr, read back from
// a file once it has exited.
struct ReportRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Wraps text in single quotes so the shell takes it as one word. Each single quote inside becomes
// '\'' (close the quote, an escaped quote, open again), so it's becomes 'it'\''s'. Folder names
// with spaces or quotes then reach pdftotext and the report unchanged.
std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs a shell command and returns everything it wrote to stdout. The text is empty when popen
// fails. The command's exit status is not looked at, so a tool that fails shows up only as missing
// text in the assertions.
std::string output(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0, at end or on error. Each chunk is appended
    // by its count, so bytes of any value are kept.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

// A palette an installer prepared: every input its own phone number, a
// facility name with a Windows-1252 letter.
PaletteRecord facilityPalette() {
    // The record is filled in one running index: six inputs of eight values take indices 0-47, the
    // nine facility values 48-56, one value per input 57-62, then 63 and 64.
    PaletteRecord record;
    std::size_t i = 0;
    for (int input = 0; input < 6; ++input) {
        // Each input's first value is its own phone number, "06111" followed by the input, so
        // input 0 gives 061110 and input 5 gives 061115. The tests look for these two in the
        // values section.
        for (const std::string& value : {"06111" + std::to_string(input), std::string("0622"),
                                         std::string("5"), std::string("Y"), std::string("N"),
                                         std::string("N"), std::string("R"), std::string("255")})
            record[i++] = value;
    }
    // The first of these, at index 48, is the facility name; the UTF-8 test replaces exactly that
    // index.
    for (const char* value :
         {"Caf\xE9 Nord", "", "3", "4", "15", "", "V2.41\r\n", "0699123", "0688456"})
        record[i++] = value;
    for (int input = 0; input < 6; ++input) record[i++] = std::to_string(input + 1);
    record[i++] = "10";
    record[i++] = "Release\r\n";
    return record;
}

// Each test builds a series folder in dir_ (a palette, backups, a journal) and runs the report
// there. identity_ is copied into every row that row() writes, so writePalette, or a direct
// assignment to identity_, must come before the rows it should mark. rows_ counts every row
// written by the fixture, plan rows included.
class HandoverReport : public test::ScratchFolder {
  protected:
    ReportRun report(const std::vector<std::string>& arguments) {
        // The command cds into dir_ first, so the report's default output name lands beside the
        // journal. QT_QPA_PLATFORM=offscreen lets the Qt-based program run with no display. stderr
        // goes to err.txt because the pipe carries stdout only.
        std::string command = "cd " + quoted(dir_.string()) + " && QT_QPA_PLATFORM=offscreen " +
                              quoted(QUARVO_CLI) + " report";
        for (const std::string& a : arguments) command += " " + quoted(a);
        command += " 2>" + quoted((dir_ / "err.txt").string());
        ReportRun run;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.out.append(buffer, n);
        const int status = pclose(pipe);
        // A child that exited gives its own exit code; one ended by a signal gives -1, which no
        // case expects.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // err.txt is read only after pclose has waited for the child, so it holds the whole of
        // stderr.
        run.err = test::readBytes(dir_ / "err.txt");
        return run;
    }

    // The whole text, or one page's (1-based).
    std::string text(const fs::path& pdf, int page = 0) {
        // A page above 0 adds "-f N -l N", which limits pdftotext to that one page; 0 gives the
        // whole document. -layout keeps a table row on one line in column order, which the ordered
        // search in the change-series test relies on.
        const std::string pages =
            page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
        return output("pdftotext -layout" + pages + " " + quoted(pdf.string()) + " - 2>/dev/null");
    }

    std::string reportText() {
        // Runs the report with no arguments, so the PDF gets the default name read below. The
        // status check is an EXPECT, so a failing run still returns whatever text exists.
        const ReportRun run = report({});
        EXPECT_EQ(run.status, 0) << run.err;
        return text(dir_ / "quarvo-series-report.pdf");
    }

    // The plan a series writes as it starts.
    void plan(const std::vector<std::string>& rooms) {
        // A plan row has an empty serial, no backup, and kJournalPlanned both as the result and as
        // the outcome.
        for (const std::string& room : rooms)
            row(room, "", kJournalPlanned, "", "", kJournalPlanned);
    }

    void writePalette(const PaletteRecord& record) {
        // The identity's digest is taken from the record, not from the bytes written. The UTF-8
        // and changed-palette tests rely on this: they write a file whose bytes differ from the
        // record the digest came from.
        test::writeBytes(dir_ / "facility.palette", formatPaletteRecord(record));
        identity_ = {"facility.palette", seriesPaletteDigest(record), "0123456789abcdef"};
    }

    // A row as a series writes it; `backup` is written first when given content.
    void row(const std::string& room, const std::string& serial, const std::string& result,
             const std::string& backup = "", const std::string& backupBytes = "",
             const std::string& outcome = "", const std::string& changes = "",
             const std::string& heldFacility = "") {
        std::string digest;
        // With no backup the row's digest stays empty. Otherwise the backup is written first, so
        // the digest covers the bytes as kept, and later edits to the file show as changed.
        if (!backup.empty()) {
            test::writeBytes(dir_ / backup, backupBytes);
            EXPECT_TRUE(backupFileDigest(dir_ / backup, digest).ok());
        }
        // The minute is 10 plus the running row count, so the first row is stamped 10:10:00 and
        // the next 10:11:00.
        JournalRow r{"2026-03-15 10:" + std::to_string(10 + rows_++) + ":00",
                     room,
                     serial,
                     result,
                     backup,
                     identity_,
                     digest,
                     "COM1",
                     "/dev/ttyUSB0, FT232R",
                     "quarvo-cli 1.4.0",
                     "Jan de Vries",
                     "Alarmtechniek Noord",
                     outcome,
                     changes};
        // heldFacility is set apart from the braces. Only the change-series facility test passes
        // it.
        r.heldFacility = heldFacility;
        ASSERT_TRUE(appendJournalRow(dir_ / kSeriesJournalFile, r).ok());
    }

    SeriesIdentity identity_;
    int rows_ = 0;
};

std::string after(const std::string& text, const std::string& mark) {
    // Returns the text from the first mark on, with the mark included. When the mark is absent it
    // returns empty, so a missing section fails its checks instead of matching text elsewhere.
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? std::string() : text.substr(at);
}

// From `mark` up to `end`, or to the text's end.
std::string between(const std::string& text, const std::string& mark, const std::string& end) {
    const std::string from = after(text, mark);
    // When end is absent, find gives npos and substr keeps everything to the text's end.
    return from.substr(0, from.find(end));
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(HandoverReport, EveryRoomOnceAndEveryExceptionWithItsReason) {
    writePalette(facilityPalette());
    // Six rows for five rooms: 0105 fails and then verifies, and the cover counts it once, as
    // verified. That gives 4 verified and 1 failed (0102).
    row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held by 0101");
    row("0102", "QV-1002", "failed: TIMEOUT <b>no answer</b>");
    row("0103", "QV-1003", kJournalVerified, "b0103.palette", "held by 0103");
    row("0104", "QV-1004", kJournalVerified, "b0104.palette", "held by 0104");
    row("0105", "QV-1005", "failed: TIMEOUT");
    row("0105", "QV-1005", kJournalVerified, "b0105.palette", "held by 0105");
    // The backups are spoiled only after their rows recorded digests: b0103 goes missing, and
    // b0104 no longer matches its digest.
    fs::remove(dir_ / "b0103.palette");
    test::writeBytes(dir_ / "b0104.palette", "edited since");

    const ReportRun run = report({});
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path pdf = dir_ / "quarvo-series-report.pdf";
    // stdout is exactly the PDF's path in UTF-8 plus a newline, with nothing else.
    EXPECT_EQ(run.out, utf8FromPath(pdf) + "\n");

    const std::string all = text(pdf);
    // The cover, the values as programmed, text from the file as plain text.
    for (const char* shown :
         {"Caf\xC3\xA9 Nord", "facility.palette", "quarvo-cli 1.4.0", "COM1 (/dev/ttyUSB0, FT232R)",
          "061110", "061115", "0699123", "0688456", "Release", "red (R)",
          "5 rooms in the journal: 4 verified, 1 failed"})
        EXPECT_NE(all.find(shown), std::string::npos) << shown << "\n" << all;
    // The palette's digest appears in the PDF text, recomputed here from the same record.
    EXPECT_NE(all.find(seriesPaletteDigest(facilityPalette())), std::string::npos);
    for (const char* room : {"0101", "0102", "0103", "0104", "0105", "QV-1001", "QV-1005"})
        EXPECT_NE(all.find(room), std::string::npos) << room;

    // The exceptions section ends where the signatures begin, "Handed over".
    const std::string exceptions = between(all, "Exceptions", "Handed over");
    ASSERT_FALSE(exceptions.empty()) << all;
    EXPECT_NE(exceptions.find("TIMEOUT <b>no answer</b>"), std::string::npos) << exceptions;
    EXPECT_NE(exceptions.find("backup missing: b0103.palette"), std::string::npos) << exceptions;
    EXPECT_NE(exceptions.find("backup changed since it was kept"), std::string::npos) << exceptions;
    // Verified, backups as kept: no exception (0105 failed once, then verified).
    EXPECT_EQ(exceptions.find("0101"), std::string::npos) << exceptions;
    EXPECT_EQ(exceptions.find("0105"), std::string::npos) << exceptions;

    // Cover and values; rooms, exceptions and signatures; technical details.
    EXPECT_NE(all.find("Page 1 of 3"), std::string::npos);
    // Together with the check below, this pins the PDF to exactly three pages.
    EXPECT_NE(all.find("Page 3 of 3"), std::string::npos);
    EXPECT_EQ(all.find("Page 4"), std::string::npos);

    // Every font embedded: the rows of pdffonts after its two heading lines.
    const std::string fonts = output("pdffonts " + quoted(pdf.string()));
    // The program's own Liberation Sans, its regular face and its bold.
    bool regular = false;
    bool bold = false;
    std::size_t lines = 0;
    // Starts at the newline that ends pdffonts's dashed line, so the two heading lines are
    // skipped. Each turn takes the text from just after one newline up to the next. The empty
    // piece after the final newline is skipped, not counted.
    for (std::size_t at = fonts.find('\n', fonts.find("---")); at != std::string::npos;
         at = fonts.find('\n', at + 1)) {
        const std::string line = fonts.substr(at + 1, fonts.find('\n', at + 1) - at - 1);
        if (line.empty()) continue;
        ++lines;
        EXPECT_NE(line.find(" yes "), std::string::npos) << line;
        // The conditional picks which flag to set by reference: bold when the font name has Bold,
        // regular otherwise.
        if (has(line, "LiberationSans")) (has(line, "Bold") ? bold : regular) = true;
    }
    EXPECT_GT(lines, 0u) << fonts;
    EXPECT_TRUE(regular && bold) << fonts;
}

TEST_F(HandoverReport, APaletteChangedSinceTheSeriesShowsNoValues) {
    writePalette(facilityPalette());
    row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held");
    PaletteRecord changed = facilityPalette();
    // Index 0 is input 0's phone. The file now differs from the digest kept in identity_, so the
    // report must show neither the new value (0999999) nor the old one (061110).
    changed[0] = "0999999";
    test::writeBytes(dir_ / "facility.palette", formatPaletteRecord(changed));

    const ReportRun run = report({});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string all = text(dir_ / "quarvo-series-report.pdf");
    EXPECT_NE(all.find("cannot be shown"), std::string::npos) << all;
    EXPECT_EQ(all.find("0999999"), std::string::npos);
    EXPECT_EQ(all.find("061110"), std::string::npos);
}

TEST_F(HandoverReport, AChangeSeriesShowsWhatChangedInEachRoomInsteadOfOneSetOfValues) {
    writePalette(facilityPalette());  // beside it, but no palette of this series
    // Overwriting identity_ after writePalette leaves a palette in the folder that matches none of
    // this series' rows.
    identity_ = {"changes: Menu phone number=0455; RF1 pendant priority=3", "5555555555555555",
                 "0123456789abcdef"};
    plan({"0101", "0102", "0103"});
    row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held by 0101", "verified",
        changedFieldsCell(
            {{"Menu phone number", "0301112233", "0455"}, {"RF1 pendant priority", "2", "3"}}));
    row("0102", "QV-1002", kJournalVerified, "b0102.palette", "held by 0102", "already right");
    row("0103", "QV-1003", "failed: TIMEOUT", "b0103.palette", "held by 0103", "no answer",
        changedFieldsCell({{"Menu phone number", "0301999999", "0455"}}));

    const ReportRun run = report({});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string all = text(dir_ / "quarvo-series-report.pdf");
    EXPECT_FALSE(has(all, "Programmed values")) << all;
    EXPECT_FALSE(has(all, "061110"));  // the palette beside it is not this series'
    EXPECT_TRUE(has(all, "Menu phone number=0455; RF1 pendant priority=3")) << all;
    const std::string changed = between(all, "Changed", "Rooms");
    EXPECT_TRUE(has(changed, "Field")) << changed;
    const std::vector<std::string> lines{"0101", "Menu phone number", "0301112233", "0455"};
    // Each find starts where the last match was found, so the four parts must appear in this
    // order. That puts room, field, old and new value in one row, left to right.
    std::size_t at = 0;
    for (const std::string& part : lines) {  // one row, in the columns' order
        at = changed.find(part, at);
        ASSERT_NE(at, std::string::npos) << part << "\n" << changed;
    }
    EXPECT_TRUE(has(changed, "RF1 pendant priority")) << changed;
    EXPECT_TRUE(has(changed, "0102") && has(changed, "already right")) << changed;
    // 0103 carries a change cell but failed, so its change must not be listed, not even its old
    // value, 0301999999.
    EXPECT_FALSE(has(changed, "0103")) << changed;  // failed: an exception, not a change
    EXPECT_FALSE(has(changed, "0301999999")) << changed;
    EXPECT_TRUE(has(after(all, "Exceptions"), "0103")) << all;
}

// A change series has no palette to name the facility: the report names what
// its units hold after it, each name once.
TEST_F(HandoverReport, AChangeSeriesNamesTheFacilitiesItsUnitsHold) {
    // Worked example: 0101 holds Haus Linde. 0102 changed from Haus Buche to Haus Linde, a name
    // already listed. 0103 failed, so it keeps Haus Eiche. 0104 changed characters 11-20 of St.
    // Agnes Care Home from Care Home to Lodge. The result is "Haus Linde; Haus Eiche; St. Agnes
    // Lodge".
    identity_ = {"changes: facility name=Haus Linde", "6666666666666666", "0123456789abcdef"};
    plan({"0101", "0102", "0103", "0104"});
    row("0101", "QV-1001", kJournalVerified, "", "", "already right", "", "Haus Linde");
    row("0102", "QV-1002", kJournalVerified, "", "", "verified",
        changedFieldsCell({{"facility name", "Haus Buche", "Haus Linde"}}), "Haus Buche");
    row("0103", "QV-1003", "failed: TIMEOUT", "", "", "no answer",
        changedFieldsCell({{"facility name", "Haus Eiche", "Haus Linde"}}), "Haus Eiche");
    row("0104", "QV-1004", kJournalVerified, "", "", "verified",
        changedFieldsCell({{"facility name (characters 11-20)", "Care Home", "Lodge"}}),
        "St. Agnes Care Home");

    const std::string all = reportText();
    EXPECT_TRUE(has(all, "Haus Linde; Haus Eiche; St. Agnes Lodge")) << all;
    // The facility part of the cover must name these, not say that none was recorded.
    EXPECT_FALSE(has(between(all, "Facility", "Programmed"), "not recorded")) << all;
}

TEST_F(HandoverReport, ExitStatusSaysWhetherItWasWritten) {
    writePalette(facilityPalette());
    row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held");
    test::writeBytes(dir_ / "taken.pdf", "mine");
    test::writeBytes(dir_ / "other.csv", "Name,Phone\r\nAnna,0612\r\n");
    test::writeBytes(dir_ / "empty.csv", "");

    // The cases run in order against one folder, so each sees the files left by the ones before.
    // The second run finds the default name taken and writes the -2 name instead. Status 1 goes
    // with an output that cannot be written; status 2 with a bad journal file (missing, foreign or
    // empty) or bad arguments (two journals, or --out with no name).
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* written;  // the file the report is in; empty: none
    } cases[] = {
        {{}, 0, "quarvo-series-report.pdf"},
        {{}, 0, "quarvo-series-report-2.pdf"},  // the first name is taken now
        {{"quarvo-series.csv", "--out", "named.pdf"}, 0, "named.pdf"},
        {{"--out", "taken.pdf"}, 1, ""},
        {{"--out", "no-such-folder/r.pdf"}, 1, ""},
        {{"missing.csv"}, 2, ""},
        {{"other.csv"}, 2, ""},
        {{"empty.csv"}, 2, ""},
        {{"a.csv", "b.csv"}, 2, ""},
        {{"--out"}, 2, ""},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += a + " ";
        const ReportRun run = report(c.arguments);
        EXPECT_EQ(run.status, c.status) << shown << run.err;
        // A non-empty written name means the run must print that path and leave a file beginning
        // with %PDF. An empty name means no output on stdout and some reason on stderr.
        if (*c.written) {
            EXPECT_EQ(run.out, utf8FromPath(dir_ / c.written) + "\n") << shown;
            EXPECT_EQ(test::readBytes(dir_ / c.written).rfind("%PDF", 0), 0u) << shown;
        } else {
            EXPECT_EQ(run.out, "") << shown;
            EXPECT_FALSE(run.err.empty()) << shown;
        }
    }
    // Asking for taken.pdf failed without overwriting the file already there.
    EXPECT_EQ(test::readBytes(dir_ / "taken.pdf"), "mine");
}

TEST_F(HandoverReport, FiveHundredRoomsRunOntoNumberedPages) {
    writePalette(facilityPalette());
    // Rooms 1000 to 1499. Every room with n % 50 == 7 fails, that is 1007, 1057 and so on up to
    // 1457: ten failures.
    for (int n = 0; n < 500; ++n) {
        const std::string room = std::to_string(1000 + n);
        row(room, "QV-" + room, n % 50 == 7 ? "failed: TIMEOUT" : kJournalVerified,
            "b" + room + ".palette", "held by " + room);
    }
    const auto start = std::chrono::steady_clock::now();
    const ReportRun run = report({});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(run.status, 0) << run.err;
    // The run time is only recorded in the test's report; no limit is asserted.
    RecordProperty("seconds", std::to_string(seconds));

    const std::string all = text(dir_ / "quarvo-series-report.pdf");
    // The last "Page " in the text is the final page's footer, so its page number must equal the
    // page count. For example, "Page 14 of 14".
    const std::size_t last = all.rfind("Page ");
    ASSERT_NE(last, std::string::npos);
    int page = 0;
    int pages = 0;
    ASSERT_EQ(std::sscanf(all.c_str() + last, "Page %d of %d", &page, &pages), 2);
    EXPECT_EQ(page, pages);
    EXPECT_GT(pages, 10);
    EXPECT_NE(all.find("1499"), std::string::npos);
    EXPECT_NE(between(all, "Exceptions", "Handed over").find("1007"), std::string::npos);
}

TEST_F(HandoverReport, RoomsNeverReachedAreCountedAndTheReportIsNotComplete) {
    writePalette(facilityPalette());
    plan({"0101", "0102", "0103"});
    row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held", "verified");

    const std::string all = reportText();
    const std::string cover = text(dir_ / "quarvo-series-report.pdf", 1);
    // Three planned rooms, one verified row: the two rooms with only a plan row count as not
    // reached.
    EXPECT_TRUE(has(cover, "3 planned: 1 verified, 2 not reached")) << cover;
    EXPECT_TRUE(has(cover, "NOT complete: 2 of 3 rooms are not verified")) << cover;
    EXPECT_FALSE(has(all, "Complete: every")) << all;
    const std::string rooms = between(all, "Rooms", "Exceptions");
    for (const char* room : {"0101", "0102", "0103"}) EXPECT_TRUE(has(rooms, room)) << rooms;
    const std::string exceptions = between(all, "Exceptions", "Handed over");
    EXPECT_TRUE(has(exceptions, "0102") && has(exceptions, "0103")) << exceptions;
    EXPECT_TRUE(has(exceptions, "not reached")) << exceptions;
    EXPECT_FALSE(has(exceptions, "0101")) << exceptions;
}

TEST_F(HandoverReport, EveryOutcomeInTheManagersWordsWithTheSystemsTextBeside) {
    writePalette(facilityPalette());
    plan({"0101", "0102", "0103", "0104", "0105"});
    row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held", "verified");
    row("0102", "QV-1002",
        "failed: TIMEOUT!   Check Serial Connection ! Waiting for Ready 11111111", "", "",
        "store cut short");
    row("0103", "QV-1001", "failed: This unit (serial number QV-1001) was programmed as room 0101",
        "", "", "wrong unit");
    row("0104", "QV-1004", "failed: NOT COMPATIBLE Device Soft Version !", "", "", "other version");
    row("0105", "QV-1005", "failed: The line was lost", "", "", "line lost");
    // 0105's last row is a skip after its failure. The cover counts it as skipped, which leaves
    // 0102, 0103 and 0104 to make up the 1 failed and 2 refused.
    row("0105", "", kJournalSkipped, "", "", "skipped");

    const std::string all = reportText();
    EXPECT_TRUE(has(text(dir_ / "quarvo-series-report.pdf", 1),
                    "5 planned: 1 verified, 1 failed, 1 skipped, 2 refused"))
        << all;
    for (const char* said :
         {"holds a mix of new and old values: store it again", "Waiting for Ready 11111111",
          "wrong unit: it was programmed as another room",
          "another software version: nothing was stored", "NOT COMPATIBLE Device Soft Version",
          "skipped after a failure", "connection to the unit was lost"})
        EXPECT_TRUE(has(between(all, "Rooms", "Handed over"), said)) << said << "\n" << all;
}

TEST_F(HandoverReport, AUtf8PaletteShowsItsValuesAndItsFacility) {
    // The two records differ only in the facility name: unitBytes has it in the unit's single-byte
    // form, utf8 in UTF-8. The digest comes from the unit's form, while the file holds the UTF-8
    // form, once with a UTF-8 byte order mark in front. In both passes the report must still match
    // the digest and show the values.
    PaletteRecord unitBytes = facilityPalette();
    unitBytes[48] =
        "Haus S\xFC"
        "d";
    PaletteRecord utf8 = unitBytes;
    utf8[48] =
        "Haus S\xC3\xBC"
        "d";
    for (const std::string& bytes :
         {formatPaletteRecord(utf8), "\xEF\xBB\xBF" + formatPaletteRecord(utf8)}) {
        // Each pass starts afresh, with one journal row and the default report name free.
        fs::remove(dir_ / kSeriesJournalFile);
        fs::remove(dir_ / "quarvo-series-report.pdf");
        writePalette(unitBytes);  // the digest as the series kept it
        test::writeBytes(dir_ / "facility.palette", bytes);
        row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held");

        const std::string all = reportText();
        EXPECT_TRUE(has(all,
                        "Haus S\xC3\xBC"
                        "d"))
            << all;
        EXPECT_TRUE(has(all, "061110")) << all;
        EXPECT_FALSE(has(all, "cannot be shown")) << all;
    }
}

TEST_F(HandoverReport, AnOlderJournalWithoutAPlanCountsTheRoomsItHolds) {
    writePalette(facilityPalette());
    // As written before the plan, the installer and the outcome were kept.
    std::string journal =
        "Time,Room,Serial Number,Result,Backup,Palette,Palette Digest,Room List Digest\r\n";
    for (const char* room : {"0101", "0102"})
        journal += std::string("2026-03-15 10:10:00,") + room +
                   ",QV-1,verified,,facility.palette," + identity_.paletteDigest +
                   ",0123456789abcdef\r\n";
    test::writeBytes(dir_ / kSeriesJournalFile, journal);

    // The comma operator runs reportText first, with its status check, and then keeps only page
    // 1's text.
    const std::string cover = (reportText(), text(dir_ / "quarvo-series-report.pdf", 1));
    EXPECT_TRUE(has(cover, "2 rooms in the journal: 2 verified")) << cover;
    EXPECT_TRUE(has(cover, "keeps no plan")) << cover;
    EXPECT_TRUE(has(cover, "Complete: every planned room was verified")) << cover;
}

TEST_F(HandoverReport, TheCoverNamesWhoAndWhenTheTechnicalPageTheRest) {
    writePalette(facilityPalette());
    plan({"0101"});
    row("0101", "QV-1001", kJournalVerified, "2026-12-14_051623_room-0101_serial-QV-1001_read.pal",
        "held", "verified");
    const std::string all = reportText();
    const std::string cover = text(dir_ / "quarvo-series-report.pdf", 1);
    for (const char* shown :
         {"Jan de Vries, Alarmtechniek Noord", "Caf\xC3\xA9 Nord", "2026-03-15 10:10 (UTC",
          "1 planned: 1 verified", "Complete: every planned room was verified", "Verified means"})
        EXPECT_TRUE(has(cover, shown)) << shown << "\n" << cover;
    for (const char* hidden : {"/dev/ttyUSB0", "quarvo-series.csv", "quarvo-cli 1.4.0"})
        EXPECT_FALSE(has(cover, hidden)) << hidden << "\n" << cover;
    EXPECT_FALSE(has(cover, identity_.paletteDigest));
    // The time on the cover carries its UTC offset, so the character after "(UTC" must be a sign.
    const std::size_t offset = cover.find("(UTC");
    ASSERT_NE(offset, std::string::npos);
    EXPECT_TRUE(cover[offset + 4] == '+' || cover[offset + 4] == '-') << cover;

    // The signature section lies between "Handed over" and the technical page. Port, program
    // version, digest and the backup's file name are kept off the cover and appear only on the
    // technical page.
    const std::string signatures = between(all, "Handed over", "Technical details");
    EXPECT_TRUE(has(signatures, "Installer: name") && has(signatures, "Facility: name"))
        << signatures;
    EXPECT_TRUE(has(signatures, "Date") && has(signatures, "Place")) << signatures;
    EXPECT_TRUE(has(all, "No exceptions")) << all;

    const std::string technical = after(all, "Technical details");
    for (const std::string& shown :
         {std::string("/dev/ttyUSB0"), std::string("quarvo-cli 1.4.0"), identity_.paletteDigest,
          std::string("2026-12-14_051623_room-0101_serial-QV-1001_read.pal")})
        EXPECT_TRUE(has(technical, shown)) << shown << "\n" << technical;
}

}  // namespace
}  // namespace quarvo
