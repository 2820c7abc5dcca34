// The lists `history --find` and `--latest` print: text from a backup shown
// plainly, and CSV cells a spreadsheet cannot take for formulas or numbers.

#include "cli/unit_output/unit_listing.h"

#include <gtest/gtest.h>

#include "files/common/csv_rows.h"

namespace quarvo::cli {
namespace {

UnitBackupSummary unitWith(std::string room, std::string facility, std::string field) {
    UnitBackupSummary unit;
    unit.entry = {"/h/b.pal", {"2026-03-15_104233", "x", "y", BackupKind::Stored}};
    unit.room = std::move(room);
    unit.serial = "QV-1";
    unit.facility = std::move(facility);
    unit.fieldsHoldingNumber = {std::move(field)};
    return unit;
}

TEST(UnitListing, CsvCellsAreTextAndLeadingZerosStay) {
    struct Case {
        std::string facility;
        std::string cell;  // as a spreadsheet gets it
    };
    const Case cases[] = {
        {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "?x"},  // a control character is never passed on
        {"Sunny, \"Side\"", "Sunny, \"Side\""},
        {"Caf\xE9", "Caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        const std::string csv =
            unitsCallingCsv({unitWith("0102", c.facility, "Menu phone number")});
        std::vector<std::vector<std::string>> rows;
        for (CsvRow& row : csvRowsWithLines(csv)) rows.push_back(std::move(row.fields));
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        ASSERT_EQ(rows.size(), 2u) << csv;
        EXPECT_EQ(rows[0][0], "Room");
        EXPECT_EQ(rows[1][0], "0102");  // not 102
        EXPECT_EQ(rows[1][2], c.cell) << c.facility;
        EXPECT_EQ(rows[1][3], "Menu phone number");
        EXPECT_EQ(rows[1][4], "2026-03-15 10:42:33");
    }
}

TEST(UnitListing, TextShowsOneLinePerFieldWithoutControlCharacters) {
    UnitBackupSummary unit = unitWith("0102", "Sunny\x1B[2JSide", "Menu phone number");
    unit.fieldsHoldingNumber.push_back("RF1 pendant phone number 2");
    const std::string text = unitsCallingText({unit});
    EXPECT_EQ(text.find('\x1B'), std::string::npos);
    EXPECT_NE(text.find("Sunny?[2JSide"), std::string::npos);
    EXPECT_NE(text.find("2026-03-15 10:42:33  room 0102"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
}  // namespace quarvo::cli
