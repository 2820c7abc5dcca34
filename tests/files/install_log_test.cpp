// The installation log on a real file system: blocks, quoting, the date text,
// and a failing append that must leave the log as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/device/installation_log_offer.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "file_result_assertions.h"
#include "files/common/csv_rows.h"
#include "files/install_log/green_area_log.h"
#include "files/install_log/install_log_file.h"
#include "scratch_folder.h"
#include "silent_port.h"

namespace quarvo {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using Rows = std::vector<std::vector<std::string>>;

// A plain RFC 4180 reader, written apart from the log's own code.
Rows readCsv(const std::string& text) {
    // A quote opens quoted mode. Inside it, a doubled quote adds one quote and a single quote
    // closes the mode. Outside it, a comma ends a field and only CR LF ends a row. A lone CR or LF
    // outside quotes stays in the field, so a stray line end shows as a wrong field rather than an
    // extra row.
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Line breaks inside quotes are kept in the field, which is how a facility name
            // holding CR LF stays one cell.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(field), field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(field), field.clear();
            rows.push_back(row), row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text after the last CR LF is never pushed into rows, so a log whose last row lacks CR LF
    // fails here.
    EXPECT_TRUE(row.empty() && field.empty()) << "last row without CR LF";
    return rows;
}

// The heading row every block starts with; "Facility  Name" has two blanks.
const std::vector<std::string> kHeading{"Facility  Name", "Room Number", "Serial Number",
                                        "Year/Month/Date"};

class InstallLog : public test::ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        // Each test logs into test999a.csv inside its own scratch folder.
        log = (dir_ / "test999a.csv").string();
    }

    // Entry n is made from n alone: entry(3) gives "Facility 3", room "103", serial "SN3", and a
    // fixed date text.
    InstallLogEntry entry(int n) {
        return {"Facility " + std::to_string(n), std::to_string(100 + n), "SN" + std::to_string(n),
                "2019.MAR.15"};
    }

    std::string log;
};

TEST_F(InstallLog, NewLogStartsWithItsHeadingRow) {
    ASSERT_TRUE(test::succeeded(appendInstallLogEntry(log, entry(1))));
    EXPECT_EQ(readBytes(log),
              "\"Facility  Name\",\"Room Number\",\"Serial Number\",\"Year/Month/Date\"\r\n"
              "\"Facility 1\",\"101\",\"SN1\",\"2019.MAR.15\"\r\n");
    // The temporary ".new" file beside the log must be gone after a good append.
    EXPECT_FALSE(fs::exists(log + ".new"));
}

TEST_F(InstallLog, EveryBlockOf52RowsStartsWithAHeading) {
    // An early entry holding a line break must not throw the row count off.
    InstallLogEntry tricky = entry(1);
    tricky.facilityName = "Haus\r\nam Hang";
    // This entry's facility name holds CR LF. A count of physical lines would see one extra line
    // and put the second heading one entry too early.
    ASSERT_TRUE(test::succeeded(appendInstallLogEntry(log, tricky)));
    for (int n = 2; n <= 53; ++n)
        ASSERT_TRUE(test::succeeded(appendInstallLogEntry(log, entry(n)))) << n;

    const Rows rows = readCsv(readBytes(log));
    // 53 entries plus two headings. The first block is the heading and entries 1 to 51, which
    // makes 52 rows. The second heading is at index 52, followed by entries 52 and 53.
    ASSERT_EQ(rows.size(), 55u);
    EXPECT_EQ(rows[0], kHeading);
    EXPECT_EQ(rows[1][0], "Haus\r\nam Hang");
    EXPECT_EQ(rows[51][0], "Facility 51");  // entry 51 closes the first block
    EXPECT_EQ(rows[52], kHeading);          // row 53
    EXPECT_EQ(rows[53][0], "Facility 52");
    EXPECT_EQ(rows[54][0], "Facility 53");
}

TEST_F(InstallLog, FieldsWithCommasQuotesLineBreaksAndHighBytesSurvive) {
    // Quotes, a comma, CR LF and a byte above 127 in the name, leading zeros in the room, and
    // blanks and a comma around the serial must all come back unchanged.
    const InstallLogEntry odd{"St. \"Anna\", Haus 2\r\nNord \xE9", "007", " AB,12 ",
                              "Year.Month.Date"};
    ASSERT_TRUE(test::succeeded(appendInstallLogEntry(log, odd)));
    const Rows rows = readCsv(readBytes(log));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{odd.facilityName, odd.roomNumber, odd.serialNumber,
                                                 odd.dateText}));
}

TEST_F(InstallLog, RowWithoutLineEndLeftByAnEditorIsNotJoined) {
    {
        // Writes a log whose last row has no CR LF, as an editor can leave it. The appended entry
        // must start a row of its own instead of running on from "D".
        std::ofstream(log, std::ios::binary)
            << "\"Facility  Name\",\"Room Number\",\"Serial "
               "Number\",\"Year/Month/Date\"\r\n\"A\",\"1\",\"S\",\"D\"";
    }
    ASSERT_TRUE(test::succeeded(appendInstallLogEntry(log, entry(2))));
    const Rows rows = readCsv(readBytes(log));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], "A");
    EXPECT_EQ(rows[2][0], "Facility 2");
}

TEST_F(InstallLog, FailedAppendLeavesTheLogAsItWas) {
    ASSERT_TRUE(test::succeeded(appendInstallLogEntry(log, entry(1))));
    const std::string before = readBytes(log);
    // A folder named like the temporary file stops that file from being made, so the append has to
    // fail before the log is touched.
    fs::create_directory(log + ".new");  // the temporary file cannot be made

    const FileResult result = appendInstallLogEntry(log, entry(2));
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.reason().empty());
    EXPECT_EQ(readBytes(log), before);
}

TEST_F(InstallLog, LogThatIsAFolderIsNotReplaced) {
    // With a folder at the log's path, the append fails and the folder is left in place.
    fs::create_directory(log);
    EXPECT_FALSE(appendInstallLogEntry(log, entry(1)).ok());
    EXPECT_TRUE(fs::is_directory(log));
}

// A spreadsheet must show a cell as the text it is, never run it as a formula.
TEST_F(InstallLog, CellsThatLookLikeFormulasAreKeptAsText) {
    struct Case {
        std::string cell;
        std::string shown;
    };
    // Cells starting with =, +, -, @, a tab or a CR get a leading apostrophe. An "=" later in the
    // text, a cell that already starts with an apostrophe, and an empty cell are written as they
    // are.
    const Case cases[] = {
        {"=HYPERLINK(\"http://x\",\"Haus\")", "'=HYPERLINK(\"http://x\",\"Haus\")"},
        {"+49 30 1234", "'+49 30 1234"},
        {"-12", "'-12"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"\rCR", "'\rCR"},
        {"Haus = Linde", "Haus = Linde"},
        {"'quoted", "'quoted"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh log, so its entry is always row 1 after the heading.
        fs::remove(log);
        ASSERT_TRUE(
            test::succeeded(appendInstallLogEntry(log, {c.cell, c.cell, "S1", "2019.MAR.15"})));
        const Rows rows = readCsv(readBytes(log));
        ASSERT_EQ(rows.size(), 2u) << c.cell;
        EXPECT_EQ(rows[1][0], c.shown);
        EXPECT_EQ(rows[1][1], c.shown);
        EXPECT_EQ(rows[1][2], "S1");
    }
}

// The offer as the store makes it after a good Verify.

class OfferLog : public InstallLog {
  protected:
    ModVelmora state;
    test::FakeControls controls;
    test::FakeDialogs dialogs;
    test::FakeClock clock;
    test::FakePump pump{clock};
    test::SilentPort port;
    // Members are built in declaration order, so clock exists before pump takes it and every
    // member exists before ctx refers to them.
    Context ctx{state, controls, dialogs, port, pump, clock};

    void SetUp() override {
        InstallLog::SetUp();
        // The green-area texts that a Yes must write as one log row.
        controls.setText(ctl::TxtNewFacilityName, "Haus am Sonnenhang");
        controls.setText(ctl::TxtNewRoomNr, "214");
        controls.setText(ctl::TxtNewSerialNr, "QV-0815");
    }
    void setDate(int yearIndex, int monthIndex, int dayIndex) {
        controls.setIndex(ctl::ComboNewYear, yearIndex);
        controls.setIndex(ctl::ComboNewMonth, monthIndex);
        controls.setIndex(ctl::ComboNewDate, dayIndex);
    }
    // The question as the front ends ask it, logging into this test's file.
    void offer() {
        // The logger hands the green controls to logGreenArea with this test's file, so nothing is
        // written to any other log.
        askForInstallationLog(ctx,
                              [this](const Controls& green) { return logGreenArea(green, log); });
    }
};

TEST_F(OfferLog, DateTextFromTheDropDowns) {
    // Positions (5, 7, 5) give "2007.JULY.5", (18, 12, 31) give "2020.DEC.31", and position 0 in
    // each list gives the placeholder "Year.Month.Date".
    setDate(5, 7, 5);
    EXPECT_EQ(installDateText(controls), "2007.JULY.5");
    setDate(0, 0, 0);
    EXPECT_EQ(installDateText(controls), "Year.Month.Date");
    setDate(18, 12, 31);
    EXPECT_EQ(installDateText(controls), "2020.DEC.31");
}

TEST_F(OfferLog, YesLogsTheGreenArea) {
    setDate(5, 7, 5);
    // One Yes is queued for the one question the offer asks.
    dialogs.answers = {Answer::Yes};
    offer();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "STORE DATA in EXCEL FILE ?");
    EXPECT_EQ(dialogs.shown[0].title, "EXCEL");
    EXPECT_TRUE(dialogs.shown[0].question);
    const Rows rows = readCsv(readBytes(log));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{"Haus am Sonnenhang", "214", "QV-0815", "2007.JULY.5"}));
}

TEST_F(OfferLog, NoWritesNothing) {
    dialogs.answers = {Answer::No};
    offer();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // Answering No asks once and creates no log file at all.
    EXPECT_FALSE(fs::exists(log));
}

TEST_F(OfferLog, FailureNamesTheFileAndLeavesItUnchanged) {
    // Two Yes answers: the first offer writes the log. The second is blocked by the folder named
    // like the temporary file, so a third box follows that is no question and names the log file.
    dialogs.answers = {Answer::Yes, Answer::Yes};
    offer();
    const std::string before = readBytes(log);
    fs::create_directory(log + ".new");
    offer();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_FALSE(dialogs.shown[2].question);
    EXPECT_NE(dialogs.shown[2].text.find(log), std::string::npos);
    EXPECT_EQ(readBytes(log), before);
}

// A cell read back is the text that was written: the apostrophe that keeps a
// formula character plain comes off, an apostrophe of the text itself stays.
TEST(CsvCells, ReadBackGiveTheTextThatWasWritten) {
    const std::vector<std::string> cells{"=1+2", "-05", "'5", "''x", "0214", "a,\"b\"\r\nc", ""};
    // csvRow writes the cells as one row and csvRowsWithLines splits the text back into rows, each
    // with its fields.
    const auto rows = csvRowsWithLines(csvRow(cells));
    ASSERT_GE(rows.size(), 1u);
    ASSERT_EQ(rows[0].fields.size(), cells.size());
    // Each cell must come back exactly as written: formula-like cells, cells that start with their
    // own apostrophes, leading zeros, a comma with quotes and CR LF, and the empty cell.
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(plainTextCell(rows[0].fields[i]), cells[i]);
}

}  // namespace
}  // namespace quarvo
