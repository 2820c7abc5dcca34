// store --keep-date: the installation date lists take the palette's three
// positions, or, when the file cannot give them, nothing changes and one box
// says why.

#include "files/palette/palette_date.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/state/date_lists.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "files/palette/palette_fields.h"
#include "files/palette/palette_operations.h"
#include "files/palette/palette_record.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

namespace fs = std::filesystem;
using date_lists::DateList;
using date_lists::lastIndex;

// Finds the palette field that holds a date list's position by matching its control among the
// list-index fields. A control with no such field throws, which stops the test.
std::size_t fieldOf(const ControlId& list) {
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i)
        if (kPaletteFields[i].control == list && kPaletteFields[i].value == PaletteValue::ListIndex)
            return i;
    throw "no such date field";
}

class PaletteDate : public test::ScratchFolder {
  protected:
    // The palette is written with its colour fields filled and date positions 5, 7 and 14. Each
    // date list is set to index 1, so any position taken from the file shows.
    void SetUp() override {
        ScratchFolder::SetUp();
        file_ = dir_ / "palette_10";
        for (std::size_t i = 0; i < kPaletteFieldCount; ++i)
            if (kPaletteFields[i].value == PaletteValue::Colour) record_[i] = "12648384";
        setDate("5", "7", "14");
        for (const ControlId& list : {ctl::ComboNewYear, ctl::ComboNewMonth, ctl::ComboNewDate})
            controls_.setIndex(list, 1);
    }

    // Writes the three positions into the record and rewrites the whole file on every call, so
    // each case reads a fresh palette.
    void setDate(const std::string& year, const std::string& month, const std::string& day) {
        record_[fieldOf(ctl::ComboNewYear)] = year;
        record_[fieldOf(ctl::ComboNewMonth)] = month;
        record_[fieldOf(ctl::ComboNewDate)] = day;
        test::writeBytes(file_, formatPaletteRecord(record_));
    }

    bool select() { return selectPaletteDate(controls_, dialogs_, file_); }

    // Index 1 is the one SetUp chose, so these checks fail if any list was changed.
    void expectUnchanged() {
        EXPECT_EQ(controls_.index(ctl::ComboNewYear), 1);
        EXPECT_EQ(controls_.index(ctl::ComboNewMonth), 1);
        EXPECT_EQ(controls_.index(ctl::ComboNewDate), 1);
    }

    fs::path file_;
    PaletteRecord record_{};
    test::FakeControls controls_;
    test::FakeDialogs dialogs_;
};

TEST_F(PaletteDate, SelectsTheFilesPositionsAndSaysNothing) {
    // "0" in the day field selects list index 0, the placeholder entry; the blanks around " 5 "
    // are ignored.
    setDate(" 5 ", "12", "0");  // blanks around a position are allowed; 0 is "Date"
    ASSERT_TRUE(select());
    EXPECT_EQ(controls_.index(ctl::ComboNewYear), 5);
    EXPECT_EQ(controls_.index(ctl::ComboNewMonth), 12);
    EXPECT_EQ(controls_.index(ctl::ComboNewDate), 0);
    EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(PaletteDate, APositionOutsideItsListIsRefusedAndNothingChanges) {
    // lastIndex of the year list is still a valid position, and one past it is not.
    const std::string yearLast = std::to_string(lastIndex(DateList::Year));
    const std::string yearPast = std::to_string(lastIndex(DateList::Year) + 1);
    const std::string dayPast = std::to_string(lastIndex(DateList::Day) + 1);
    struct Case {
        std::string year, month, day;
        const char* refused;  // the field the box names
    };
    const Case cases[] = {
        {yearPast, "7", "14", "installation year"},
        {yearLast, "13", "14", "installation month"},
        {yearLast, "7", dayPast, "installation day"},  // year and month fine: still none taken
        {"-1", "7", "14", "installation year"},
        {"", "7", "14", "installation year"},
        {"   ", "7", "14", "installation year"},
        {"5x", "7", "14", "installation year"},
        {"5.0", "7", "14", "installation year"},
        {"Year", "7", "14", "installation year"},
        {"5", "99999999999999999999", "14", "installation month"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("year \"" + c.year + "\" month \"" + c.month + "\" day \"" + c.day + "\"");
        dialogs_.shown.clear();
        setDate(c.year, c.month, c.day);
        EXPECT_FALSE(select());
        expectUnchanged();
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        EXPECT_EQ(dialogs_.shown[0].title, kReadPaletteTitle);
        EXPECT_EQ(dialogs_.shown[0].text,
                  "The installation date in " + file_.string() + " cannot be used: " + c.refused +
                      " is not a position of its list.\nNothing was stored.");
    }
}

TEST_F(PaletteDate, AFileThatIsNoPaletteOrIsMissingIsRefused) {
    struct Case {
        const char* what;
        std::string bytes;  // "" with `remove`: no file at all
        bool remove;
        const char* reason;
    };
    const Case cases[] = {
        {"too few fields", "\"a\",\"b\"\r\n", false, "the file is no palette"},
        {"empty", "", false, "the file is no palette"},
        {"missing", "", true, ""},  // the system's own words follow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs_.shown.clear();
        if (c.remove) {
            fs::remove(file_);
        } else {
            test::writeBytes(file_, c.bytes);
        }
        EXPECT_FALSE(select());
        expectUnchanged();
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        const std::string& text = dialogs_.shown[0].text;
        const std::string start =
            "The installation date in " + file_.string() + " cannot be used: ";
        EXPECT_EQ(text.substr(0, start.size()), start) << text;
        const std::string end = ".\nNothing was stored.";
        // At least one character must stand between the fixed start and end, so some reason is
        // always given.
        ASSERT_GT(text.size(), start.size() + end.size()) << text;  // a reason in between
        EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
        // A missing file's reason is the system's own text, so only the empty string is searched
        // for, which any text contains.
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace quarvo
