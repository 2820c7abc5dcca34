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
#include "files/series/series_digests.h"
#include "files/series/series_journal.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

namespace fs = std::filesystem;

struct ReportRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string output(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

// A palette an installer prepared: every input its own phone number, a
// facility name with a Windows-1252 letter.
PaletteRecord facilityPalette() {
    PaletteRecord record;
    std::size_t i = 0;
    for (int input = 0; input < 6; ++input) {
        for (const std::string& value : {"06111" + std::to_string(input), std::string("0622"),
                                         std::string("5"), std::string("Y"), std::string("N"),
                                         std::string("N"), std::string("R"), std::string("255")})
            record[i++] = value;
    }
    for (const char* value :
         {"Caf\xE9 Nord", "", "3", "4", "15", "", "V2.41\r\n", "0699123", "0688456"})
        record[i++] = value;
    for (int input = 0; input < 6; ++input) record[i++] = std::to_string(input + 1);
    record[i++] = "10";
    record[i++] = "Release\r\n";
    return record;
}

class HandoverReport : public test::ScratchFolder {
  protected:
    ReportRun report(const std::vector<std::string>& arguments) {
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
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = test::readBytes(dir_ / "err.txt");
        return run;
    }

    std::string text(const fs::path& pdf) {
        return output("pdftotext -layout " + quoted(pdf.string()) + " - 2>/dev/null");
    }

    void writePalette(const PaletteRecord& record) {
        test::writeBytes(dir_ / "facility.palette", formatPaletteRecord(record));
        identity_ = {"facility.palette", seriesPaletteDigest(record), "0123456789abcdef"};
    }

    // A row as a series writes it; `backup` is written first when given content.
    void row(const std::string& room, const std::string& serial, const std::string& result,
             const std::string& backup = "", const std::string& backupBytes = "") {
        std::string digest;
        if (!backup.empty()) {
            test::writeBytes(dir_ / backup, backupBytes);
            EXPECT_TRUE(backupFileDigest(dir_ / backup, digest).ok());
        }
        const JournalRow r{"2026-03-15 10:" + std::to_string(10 + rows_++) + ":00",
                           room,
                           serial,
                           result,
                           backup,
                           identity_,
                           digest,
                           "COM1",
                           "/dev/ttyUSB0, FT232R",
                           "quarvo-cli 1.4.0"};
        ASSERT_TRUE(appendJournalRow(dir_ / kSeriesJournalFile, r).ok());
    }

    SeriesIdentity identity_;
    int rows_ = 0;
};

std::string after(const std::string& text, const std::string& mark) {
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? std::string() : text.substr(at);
}

TEST_F(HandoverReport, EveryRoomOnceAndEveryExceptionWithItsReason) {
    writePalette(facilityPalette());
    row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held by 0101");
    row("0102", "QV-1002", "failed: TIMEOUT <b>no answer</b>");
    row("0103", "QV-1003", kJournalVerified, "b0103.palette", "held by 0103");
    row("0104", "QV-1004", kJournalVerified, "b0104.palette", "held by 0104");
    row("0105", "QV-1005", "failed: TIMEOUT");
    row("0105", "QV-1005", kJournalVerified, "b0105.palette", "held by 0105");
    fs::remove(dir_ / "b0103.palette");
    test::writeBytes(dir_ / "b0104.palette", "edited since");

    const ReportRun run = report({});
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path pdf = dir_ / "quarvo-series-report.pdf";
    EXPECT_EQ(run.out, utf8FromPath(pdf) + "\n");

    const std::string all = text(pdf);
    // The cover, the values as programmed, text from the file as plain text.
    for (const char* shown :
         {"Caf\xC3\xA9 Nord", "facility.palette", "quarvo-cli 1.4.0", "COM1 (/dev/ttyUSB0, FT232R)",
          "061110", "061115", "0699123", "0688456", "Release", "red (R)", "5 in the journal"})
        EXPECT_NE(all.find(shown), std::string::npos) << shown << "\n" << all;
    EXPECT_NE(all.find(seriesPaletteDigest(facilityPalette())), std::string::npos);
    for (const char* room : {"0101", "0102", "0103", "0104", "0105", "QV-1001", "QV-1005"})
        EXPECT_NE(all.find(room), std::string::npos) << room;

    const std::string exceptions = after(all, "Exceptions");
    ASSERT_FALSE(exceptions.empty()) << all;
    EXPECT_NE(exceptions.find("TIMEOUT <b>no answer</b>"), std::string::npos) << exceptions;
    EXPECT_NE(exceptions.find("backup missing: b0103.palette"), std::string::npos) << exceptions;
    EXPECT_NE(exceptions.find("backup changed since it was kept"), std::string::npos) << exceptions;
    // Verified, backups as kept: no exception (0105 failed once, then verified).
    EXPECT_EQ(exceptions.find("0101"), std::string::npos) << exceptions;
    EXPECT_EQ(exceptions.find("0105"), std::string::npos) << exceptions;

    EXPECT_NE(all.find("Page 1 of 2"), std::string::npos);
    EXPECT_NE(all.find("Page 2 of 2"), std::string::npos);
    EXPECT_EQ(all.find("Page 3"), std::string::npos);

    // Every font embedded: the rows of pdffonts after its two heading lines.
    const std::string fonts = output("pdffonts " + quoted(pdf.string()));
    std::size_t lines = 0;
    for (std::size_t at = fonts.find('\n', fonts.find("---")); at != std::string::npos;
         at = fonts.find('\n', at + 1)) {
        const std::string line = fonts.substr(at + 1, fonts.find('\n', at + 1) - at - 1);
        if (line.empty()) continue;
        ++lines;
        EXPECT_NE(line.find(" yes "), std::string::npos) << line;
    }
    EXPECT_GT(lines, 0u) << fonts;
}

TEST_F(HandoverReport, APaletteChangedSinceTheSeriesShowsNoValues) {
    writePalette(facilityPalette());
    row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held");
    PaletteRecord changed = facilityPalette();
    changed[0] = "0999999";
    test::writeBytes(dir_ / "facility.palette", formatPaletteRecord(changed));

    const ReportRun run = report({});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string all = text(dir_ / "quarvo-series-report.pdf");
    EXPECT_NE(all.find("cannot be shown"), std::string::npos) << all;
    EXPECT_EQ(all.find("0999999"), std::string::npos);
    EXPECT_EQ(all.find("061110"), std::string::npos);
}

TEST_F(HandoverReport, ExitStatusSaysWhetherItWasWritten) {
    writePalette(facilityPalette());
    row("0101", "QV-1001", kJournalVerified, "b0101.palette", "held");
    test::writeBytes(dir_ / "taken.pdf", "mine");
    test::writeBytes(dir_ / "other.csv", "Name,Phone\r\nAnna,0612\r\n");
    test::writeBytes(dir_ / "empty.csv", "");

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
        if (*c.written) {
            EXPECT_EQ(run.out, utf8FromPath(dir_ / c.written) + "\n") << shown;
            EXPECT_EQ(test::readBytes(dir_ / c.written).rfind("%PDF", 0), 0u) << shown;
        } else {
            EXPECT_EQ(run.out, "") << shown;
            EXPECT_FALSE(run.err.empty()) << shown;
        }
    }
    EXPECT_EQ(test::readBytes(dir_ / "taken.pdf"), "mine");
}

TEST_F(HandoverReport, FiveHundredRoomsRunOntoNumberedPages) {
    writePalette(facilityPalette());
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
    RecordProperty("seconds", std::to_string(seconds));

    const std::string all = text(dir_ / "quarvo-series-report.pdf");
    const std::size_t last = all.rfind("Page ");
    ASSERT_NE(last, std::string::npos);
    int page = 0;
    int pages = 0;
    ASSERT_EQ(std::sscanf(all.c_str() + last, "Page %d of %d", &page, &pages), 2);
    EXPECT_EQ(page, pages);
    EXPECT_GT(pages, 10);
    EXPECT_NE(all.find("1499"), std::string::npos);
    EXPECT_NE(after(all, "Exceptions").find("1007"), std::string::npos);
}

}  // namespace
}  // namespace quarvo
