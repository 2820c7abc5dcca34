// Verify against a window whose yellow area shows what a read of the green
// area would bring back (padded to 10 characters, dates decoded).

#include "core/device/verify.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/device/verify_checks.h"
#include "core/state/date_lists.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "silent_port.h"

namespace quarvo {
namespace {

using test::FakeControls;

// Pads a read value to the ten characters the unit returns; longer texts pass unchanged.
std::string padded(std::string text) {
    if (text.size() < 10) text.resize(10, ' ');
    return text;
}

// Fills the green area with distinct values in kInputs order: input i gets phone texts ending in
// i, delay and priority i + 1 and the light from the list, so RF1, the fourth input, has an empty
// light and RF3 has priority 6. The date lists stand at day index 15, month 3 and year 17, which
// the read-back below shows as 15, MAR and 2019.
void setGreenArea(FakeControls& c) {
    c.setText(ctl::TxtMenuNewPhNr, " ");
    c.setText(ctl::TxtActivitiesNewPhNr, "12345");
    c.setText(ctl::TxtMenuActivitiesNewDelay, "5");
    c.setText(ctl::TxtCancelNewPhNr, "Release\r\n");
    const char* lights[] = {"W", "R", "B", "", "W", "R"};
    int i = 0;
    for (Input input : kInputs) {
        c.setText(green(input, RowField::PhNr1), "55501" + std::to_string(i));
        c.setText(green(input, RowField::PhNr2), "0044123" + std::to_string(i));
        c.setText(green(input, RowField::Delay), std::to_string(i + 1));
        c.setText(green(input, RowField::Redial1), "Y");
        c.setText(green(input, RowField::Redial2), "N");
        c.setText(green(input, RowField::Silent), "N");
        c.setText(green(input, RowField::Light), lights[i]);
        c.setText(green(input, RowField::Prio), std::to_string(i + 1));
        ++i;
    }
    c.setText(ctl::TxtNewFacilityName, "Haus am Sonnenhang");
    c.setText(ctl::TxtNewRoomNr, "214");
    c.setText(ctl::TxtNewSerialNr, "QV-0815");
    c.setIndex(ctl::ComboNewDate, 15);
    c.setIndex(ctl::ComboNewMonth, 3);
    c.setIndex(ctl::ComboNewYear, 17);
}

// The yellow area as a read of the stored green area shows it.
void setYellowAsReadBack(FakeControls& c) {
    // Each yellow text other than the dates and the facility name is the padded green text. The
    // facility name comes back as two padded ten-character halves: "Haus am Sonnenhang" gives
    // "Haus am So" and "nnenhang" plus two blanks.
    for (const VerifyCheck& check : verifyChecks())
        if (check.kind != VerifyKind::Day && check.kind != VerifyKind::Month &&
            check.kind != VerifyKind::Year && check.yellow != ctl::TxtFacilityName)
            c.setText(check.yellow, padded(c.text(check.green)));
    const std::string name = c.text(ctl::TxtNewFacilityName);
    c.setText(ctl::TxtFacilityName, padded(name.substr(0, 10)) + padded(name.substr(10, 10)));
    c.setText(ctl::TxtDate, padded("15"));
    c.setText(ctl::TxtMonth, "MAR");
    c.setText(ctl::TxtYear, "2019");
}

// What Cancel Yellow Area leaves, and the green area as the window starts.
void cancelYellowWithGreenAtStartUp(FakeControls& c) {
    // Empties every yellow field and gives the four menu-block green fields the texts the window
    // starts with. Verify passes the three blank ones against the empty yellow and fails at
    // Cancel--PhNr, where an empty text (first code 32) meets "Release\r\n" (first code 'R').
    for (const VerifyCheck& check : verifyChecks())
        if (check.kind != VerifyKind::Day && check.kind != VerifyKind::Month &&
            check.kind != VerifyKind::Year)
            c.setText(check.yellow, "");
    c.setText(ctl::TxtDate, "");
    c.setText(ctl::TxtMonth, "");
    c.setText(ctl::TxtYear, "");
    c.setText(ctl::TxtMenuNewPhNr, " ");
    c.setText(ctl::TxtActivitiesNewPhNr, " ");
    c.setText(ctl::TxtMenuActivitiesNewDelay, " ");
    c.setText(ctl::TxtCancelNewPhNr, "Release\r\n");
}

// A Verify context over fakes whose window reads back exactly its green area, so Verify passes
// until a test changes something.
struct Harness {
    ModVelmora state;
    FakeControls controls;
    test::FakeDialogs dialogs;
    test::FakeClock clock;
    test::FakePump pump{clock};
    test::SilentPort port;
    Context ctx{state, controls, dialogs, port, pump, clock};

    Harness() {
        setGreenArea(controls);
        setYellowAsReadBack(controls);
    }
};

// A passing Verify shows only this box; a failing one names the first failing label and then gives
// the verdict.
const std::vector<std::string> kSucceeded{"VERIFY SUCEEDED !"};
std::vector<std::string> failedIn(const std::string& label) {
    return {"FAILURE  in " + label, "VERIFY FAILED!"};
}

struct VerifyCase {
    const char* name;
    std::function<void(FakeControls&)> change;
    std::vector<std::string> boxes;
};

void PrintTo(const VerifyCase& c, std::ostream* os) {
    *os << c.name;
}

class VerifyCases : public ::testing::TestWithParam<VerifyCase> {};

// The outcome is true exactly when the boxes are the single success box, and the Verify button's
// tag records it as "true" or "false"; every box is an information box titled kAppTitle.
TEST_P(VerifyCases, ShowsTheBoxesAndKeepsTheOutcome) {
    Harness h;
    GetParam().change(h.controls);
    const bool outcome = Verify(h.ctx);
    EXPECT_EQ(h.dialogs.texts(), GetParam().boxes);
    const bool expected = GetParam().boxes == kSucceeded;
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(h.controls.tag(ctl::CmdVerify), expected ? "true" : "false");
    for (const auto& box : h.dialogs.shown) {
        EXPECT_FALSE(box.question);
        EXPECT_EQ(box.title, kAppTitle);
    }
}

using C = FakeControls;
// The red input's first yellow phone, changed by two cases.
const ControlId redPhone1 = yellow(Input::Red, RowField::PhNr1);

// Each case changes the window from a clean read-back. Phone and delay fields compare as text,
// ignoring trailing blanks and treating empty as blank; priorities, room, day and year compare by
// number, the cancel number by value and first character, and the serial by its key with case
// kept. An empty or mixed-case month fails with the verdict alone, while a different upper-case
// month is named.
INSTANTIATE_TEST_SUITE_P(
    Fields, VerifyCases,
    ::testing::Values(
        VerifyCase{"ReadBackOfTheGreenArea", [](C&) {}, kSucceeded},
        VerifyCase{"LeadingZero",
                   [](C& c) {
                       // A leading zero counts in the menu phone, which is compared as text.
                       c.setText(ctl::TxtMenuPhNr, "0123");
                       c.setText(ctl::TxtMenuNewPhNr, "123");
                   },
                   failedIn("Menu--PhNr")},
        VerifyCase{
            "LeadingSpace",
            [](C& c) { c.setText(redPhone1, " " + c.text(green(Input::Red, RowField::PhNr1))); },
            failedIn("RedButtPhNr1")},
        VerifyCase{"EmptyAgainstOneBlankAndTenBlanksAgainstEmpty",
                   [](C& c) {
                       // An empty yellow against a single blank, and ten blanks against an empty
                       // green, both pass.
                       c.setText(ctl::TxtMenuPhNr, "");
                       c.setText(ctl::TxtActivitiesPhNr, "          ");
                       c.setText(ctl::TxtActivitiesNewPhNr, "");
                   },
                   kSucceeded},
        VerifyCase{"TrailingBlanksOnTextsAndCaptions",
                   [](C& c) {
                       // Trailing blanks on either kind of field are ignored.
                       c.setText(redPhone1, c.text(green(Input::Red, RowField::PhNr1)) + "   ");
                       c.setText(yellow(Input::Bed, RowField::Redial1), "Y            ");
                   },
                   kSucceeded},
        VerifyCase{"RedialYAgainstN",
                   [](C& c) { c.setText(yellow(Input::Bed, RowField::Redial2), "Y"); },
                   failedIn("BedButtRedial2")},
        VerifyCase{"EmptyLightAgainstW",
                   [](C& c) { c.setText(yellow(Input::Wired, RowField::Light), ""); },
                   failedIn("WiredButtLight")},
        VerifyCase{"TwoEmptyLights",  // RF1's green light is empty
                   [](C& c) { c.setText(yellow(Input::RF1, RowField::Light), ""); }, kSucceeded},
        VerifyCase{"PriorityAndRoomByNumberOnly",
                   [](C& c) {
                       // "06" against 6 and "007" against "7" pass, compared by number.
                       c.setText(yellow(Input::RF3, RowField::Prio), "06");
                       c.setText(ctl::TxtRoomNr, "007");
                       c.setText(ctl::TxtNewRoomNr, "7");
                   },
                   kSucceeded},
        VerifyCase{"PriorityDiffers",
                   [](C& c) { c.setText(yellow(Input::RF3, RowField::Prio), "5"); },
                   failedIn("RF3Butt--Prio")},
        VerifyCase{"CancelNumbersWithSameValueAndFirstCharacter",
                   [](C& c) {
                       // Both read as 12 and both start with '1', so they pass though the texts
                       // differ.
                       c.setText(ctl::TxtCancelPhNr, "12F3");
                       c.setText(ctl::TxtCancelNewPhNr, "12R9");
                   },
                   kSucceeded},
        VerifyCase{"SerialWithBlanks",
                   [](C& c) {
                       // Blanks anywhere in the serial are dropped before comparing.
                       c.setText(ctl::TxtSerialNr, " AB 12 ");
                       c.setText(ctl::TxtNewSerialNr, "AB12");
                   },
                   kSucceeded},
        VerifyCase{"SerialInOtherCase",
                   [](C& c) {
                       // Letter case still counts in the serial.
                       c.setText(ctl::TxtSerialNr, "ab12");
                       c.setText(ctl::TxtNewSerialNr, "AB12");
                   },
                   failedIn("TxtNewSerialNr")},
        VerifyCase{"FacilityNameWithLineBreaks",
                   [](C& c) { c.setText(ctl::TxtFacilityName, "Haus am\r\n Sonnen\r\nhang   "); },
                   kSucceeded},
        VerifyCase{"DayWordAgainstFirstEntry",
                   [](C& c) {
                       // The day word passes against the list's first entry, and fails against a
                       // real day in the next case.
                       c.setText(ctl::TxtDate, "Date");
                       c.setIndex(ctl::ComboNewDate, 0);
                   },
                   kSucceeded},
        VerifyCase{"DayWordAgainstADay", [](C& c) { c.setText(ctl::TxtDate, "Date"); },
                   failedIn("Date")},
        VerifyCase{"DayOutOfRange",
                   [](C& c) {
                       // A day of 32 fails against index 31.
                       c.setText(ctl::TxtDate, "32");
                       c.setIndex(ctl::ComboNewDate, 31);
                   },
                   failedIn("Date")},
        VerifyCase{"MonthEmpty", [](C& c) { c.setText(ctl::TxtMonth, ""); },
                   std::vector<std::string>{"VERIFY FAILED!"}},
        VerifyCase{"MonthInMixedCase", [](C& c) { c.setText(ctl::TxtMonth, "Mar"); },
                   std::vector<std::string>{"VERIFY FAILED!"}},
        VerifyCase{"MonthDiffers", [](C& c) { c.setText(ctl::TxtMonth, "APR"); },
                   failedIn("Month")},
        VerifyCase{"YearBeyond2020",
                   [](C& c) {
                       c.setText(ctl::TxtYear, "2021");
                       c.setIndex(ctl::ComboNewYear, 18);
                   },
                   failedIn("Year")},
        VerifyCase{"Year2002AgainstYearEntry",
                   [](C& c) {
                       // The year 2002 passes against the list's first entry, "Year".
                       c.setText(ctl::TxtYear, "2002");
                       c.setIndex(ctl::ComboNewYear, 0);
                   },
                   kSucceeded},
        VerifyCase{"YearHalfRoundsToEvenDown",  // 2.5 -> 2
                   [](C& c) {
                       c.setText(ctl::TxtYear, "2004.5");
                       c.setIndex(ctl::ComboNewYear, 2);
                   },
                   kSucceeded},
        VerifyCase{"YearHalfRoundsToEvenUp",  // 3.5 -> 4, not 3
                   [](C& c) {
                       c.setText(ctl::TxtYear, "2005.5");
                       c.setIndex(ctl::ComboNewYear, 3);
                   },
                   failedIn("Year")},
        VerifyCase{"AfterCancelYellowAreaWithGreenAtStartUp", cancelYellowWithGreenAtStartUp,
                   failedIn("Cancel--PhNr")},
        VerifyCase{"OnlyTheFirstDifferenceIsReported",
                   [](C& c) {
                       // Two fields differ; only Menu--PhNr, earlier in the check order, is named.
                       c.setText(ctl::TxtMenuPhNr, "999");
                       c.setText(ctl::TxtRoomNr, "999");
                   },
                   failedIn("Menu--PhNr")}),
    [](const auto& info) { return std::string(info.param.name); });

// Every check looks at its own pair of controls and reports its own label.
TEST(VerifyTable, EachFieldAloneReportsItsLabel) {
    // For each check a fresh harness changes only the green side: list-backed checks step their
    // index back by one, key checks gain an "x" that the key keeps, and the others become "9", a
    // value no green field holds here.
    for (const VerifyCheck& check : verifyChecks()) {
        Harness h;
        if (check.kind == VerifyKind::Day || check.kind == VerifyKind::Month ||
            check.kind == VerifyKind::Year)
            h.controls.setIndex(check.green, h.controls.index(check.green) - 1);
        else if (check.kind == VerifyKind::Key)
            h.controls.setText(check.green, h.controls.text(check.green) + "x");
        else
            h.controls.setText(check.green, "9");
        Verify(h.ctx);
        EXPECT_EQ(h.dialogs.texts(), failedIn(check.label)) << check.label;
    }
}

// The checks run in this order, which decides which label a failing Verify names: the menu block,
// six inputs with eight fields each, then room, serial, facility name and the three date parts, 58
// in all.
TEST(VerifyTable, LabelsInOrder) {
    const std::vector<std::string> expected{"Menu--PhNr",
                                            "Activities--PhNr",
                                            "MenuActivities--Delay",
                                            "Cancel--PhNr",
                                            "RedButtPhNr1",
                                            "RedButtPhNr2",
                                            "RedButtDelay",
                                            "RedButtRedial1",
                                            "RedButtRedial2",
                                            "RedButtSilent",
                                            "RedButtLight",
                                            "RedButt--Prio",
                                            "BedButtPhNr1",
                                            "BedButtPhNr2",
                                            "BedButtDelay",
                                            "BedButtRedial1",
                                            "BedButtRedial2",
                                            "BedButtSilent",
                                            "BedButtLight",
                                            "BedButt--Prio",
                                            "WiredButtPhNr1",
                                            "WiredButtPhNr2",
                                            "WiredButtDelay",
                                            "WiredButtRedial1",
                                            "WiredButtRedial2",
                                            "WiredButtSilent",
                                            "WiredButtLight",
                                            "WiredButt--Prio",
                                            "RF1ButtPhNr1",
                                            "RF1ButtPhNr2",
                                            "RF1ButtDelay",
                                            "RF1ButtRedial1",
                                            "RF1ButtRedial2",
                                            "RF1ButtSilent",
                                            "RF1ButtLight",
                                            "RF1Butt--Prio",
                                            "RF2ButtPhNr1",
                                            "RF2ButtPhNr2",
                                            "RF2ButtDelay",
                                            "RF2ButtRedial1",
                                            "RF2ButtRedial2",
                                            "RF2ButtSilent",
                                            "RF2ButtLight",
                                            "RF2Butt--Prio",
                                            "RF3ButtPhNr1",
                                            "RF3ButtPhNr2",
                                            "RF3ButtDelay",
                                            "RF3ButtRedial1",
                                            "RF3ButtRedial2",
                                            "RF3ButtSilent",
                                            "RF3ButtLight",
                                            "RF3Butt--Prio",
                                            "TxtRoomNr",
                                            "TxtNewSerialNr",
                                            "TxtFacilityName",
                                            "Date",
                                            "Month",
                                            "Year"};
    std::vector<std::string> labels;
    for (const VerifyCheck& check : verifyChecks()) labels.push_back(check.label);
    EXPECT_EQ(labels, expected);
}

// "06" against "6" passes for exactly the checks that compare by number
// alone; every other check tells them apart. For the date lists the yellow
// text is the selected entry with a leading "0". Each check first passes on
// identical values, so a failure is the comparison's and not the set-up's.
TEST(VerifyTable, OnlyTheNumberOnlyChecksTakeALeadingZero) {
    // The nine checks that compare by number alone: the six priorities, the room, the day and the
    // year.
    const std::set<std::string> byNumberOnly{"RedButt--Prio", "BedButt--Prio", "WiredButt--Prio",
                                             "RF1Butt--Prio", "RF2Butt--Prio", "RF3Butt--Prio",
                                             "TxtRoomNr",     "Date",          "Year"};
    // Maps a date check's kind to the list its green combo draws from.
    auto listOf = [](VerifyKind kind) {
        using date_lists::DateList;
        return kind == VerifyKind::Day     ? DateList::Day
               : kind == VerifyKind::Month ? DateList::Month
                                           : DateList::Year;
    };
    for (const VerifyCheck& check : verifyChecks()) {
        FakeControls controls;
        std::string greenShows = "6";
        if (check.kind == VerifyKind::Day || check.kind == VerifyKind::Month ||
            check.kind == VerifyKind::Year) {
            // Day and month stand at index 6 and the year at yearIndexOf(2006), and greenShows
            // becomes the text of that entry.
            const int index = check.kind == VerifyKind::Year ? date_lists::yearIndexOf(2006) : 6;
            controls.setIndex(check.green, index);
            greenShows = date_lists::entryAt(listOf(check.kind), index);
        } else {
            controls.setText(check.green, greenShows);
        }
        controls.setText(check.yellow, greenShows);
        // Identical texts pass first, so any failure below comes from the leading zero.
        ASSERT_EQ(runVerifyCheck(check, controls), CheckResult::Pass) << check.label;

        // The yellow gains a leading "0"; month fails even so, being outside the number-only set.
        controls.setText(check.yellow, "0" + greenShows);
        const bool passes = runVerifyCheck(check, controls) == CheckResult::Pass;
        EXPECT_EQ(passes, byNumberOnly.count(check.label) == 1)
            << check.label << ": \"0" << greenShows << "\" against \"" << greenShows << "\"";
    }
}

// Only the first character codes are compared: an empty text counts as a blank, so it matches " x"
// but not "W", and 0xE9 matches 0xE9 whatever follows.
TEST(CompareZeroValueStrings, ComparesTheFirstCharacterCodes) {
    EXPECT_FALSE(CompareZeroValueStrings("", "W"));
    EXPECT_TRUE(CompareZeroValueStrings("", " x"));         // an empty text counts as a blank
    EXPECT_TRUE(CompareZeroValueStrings("\xE9t", "\xE9"));  // codes above 127 as 8-bit
}

// The Verify button's tag is empty until the first run, and each run writes its own outcome over
// the last.
TEST(VerifyOutcome, TagUnsetUntilTheFirstVerifyThenReplacedEachTime) {
    Harness h;
    EXPECT_EQ(h.controls.tag(ctl::CmdVerify), "");
    EXPECT_TRUE(Verify(h.ctx));
    h.controls.setText(ctl::TxtRoomNr, "1");
    EXPECT_FALSE(Verify(h.ctx));
    EXPECT_EQ(h.controls.tag(ctl::CmdVerify), "false");
}

// Beside the boxes, every pair that differs is marked with both values.
struct MarkCase {
    const char* name;
    std::function<void(FakeControls&)> change;
    std::vector<std::pair<ControlId, std::string>> marks;  // yellow control, tip
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

class VerifyMarks : public ::testing::TestWithParam<MarkCase> {};

// Both controls of a check carry the same mark; the yellow marks that are set are collected in
// check order and compared with the case's list.
TEST_P(VerifyMarks, MarksEveryDifferingPairOnBothSides) {
    Harness h;
    GetParam().change(h.controls);
    Verify(h.ctx);
    std::vector<std::pair<ControlId, std::string>> marks;
    for (const VerifyCheck& check : verifyChecks()) {
        EXPECT_EQ(h.controls.mark(check.yellow), h.controls.mark(check.green)) << check.label;
        if (!h.controls.mark(check.yellow).empty())
            marks.emplace_back(check.yellow, h.controls.mark(check.yellow));
    }
    EXPECT_EQ(marks, GetParam().marks);
}

// Unlike the boxes, marks go past the first failure and past checks that name no label. A mark
// reads Unit: and the yellow text, then New: and the green, with trailing blanks dropped and a
// date list shown as its entry; a CR LF pair shows as the single byte 0xB6. Values equal by the
// check's rule, such as "04" against priority 4, get no mark.
INSTANTIATE_TEST_SUITE_P(
    Fields, VerifyMarks,
    ::testing::Values(MarkCase{"NoDifference", [](C&) {}, {}},
                      MarkCase{"FirstCharacterAndNumberOnlyBeyondTheFirstFailure",
                               [](C& c) {
                                   // Its trailing blanks do not appear in the mark.
                                   c.setText(ctl::TxtMenuPhNr, "0123      ");
                                   c.setText(ctl::TxtMenuNewPhNr, "123");
                                   c.setText(yellow(Input::Bed, RowField::Redial2), "Y");
                                   c.setText(yellow(Input::RF3, RowField::Prio), "5");
                                   c.setText(yellow(Input::RF1, RowField::Prio),
                                             "04");  // same number: no mark
                                   c.setText(ctl::TxtRoomNr, "215");
                               },
                               {{ctl::TxtMenuPhNr, R"(Unit: "0123" / New: "123")"},
                                {yellow(Input::Bed, RowField::Redial2), R"(Unit: "Y" / New: "N")"},
                                {yellow(Input::RF3, RowField::Prio), R"(Unit: "5" / New: "6")"},
                                {ctl::TxtRoomNr, R"(Unit: "215" / New: "214")"}}},
                      MarkCase{"EmptyLightAndLineBreaksShown",
                               [](C& c) {
                                   c.setText(yellow(Input::Wired, RowField::Light), "");
                                   c.setText(ctl::TxtSerialNr, "QV-\r\n0816");
                               },
                               {{yellow(Input::Wired, RowField::Light), R"(Unit: "" / New: "B")"},
                                {ctl::TxtSerialNr,
                                 "Unit: \"QV-\xB6"
                                 "0816\" / New: \"QV-0815\""}}},
                      MarkCase{"DatesAgainstTheListEntries",
                               [](C& c) {
                                   c.setText(ctl::TxtDate, "32");
                                   c.setText(ctl::TxtMonth,
                                             "Mar");  // no box names it, the mark does
                                   c.setText(ctl::TxtYear, "2021");
                               },
                               {{ctl::TxtDate, R"(Unit: "32" / New: "15")"},
                                {ctl::TxtMonth, R"(Unit: "Mar" / New: "MAR")"},
                                {ctl::TxtYear, R"(Unit: "2021" / New: "2019")"}}},
                      MarkCase{"ListsOnTheirFirstEntries",
                               [](C& c) {
                                   // Day and year lists on their first entries, the words "Date"
                                   // and "Year", differ from the read-back's 15 and 2019; the
                                   // month is untouched and unmarked.
                                   c.setIndex(ctl::ComboNewDate, 0);
                                   c.setIndex(ctl::ComboNewYear, 0);
                               },
                               {{ctl::TxtDate, R"(Unit: "15" / New: "Date")"},
                                {ctl::TxtYear, R"(Unit: "2019" / New: "Year")"}}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// A second Verify clears the first one's room marks and sets only the serial's.
TEST(VerifyMarks, ANewVerifyReplacesTheMarksOfTheLastOne) {
    Harness h;
    h.controls.setText(ctl::TxtRoomNr, "1");
    Verify(h.ctx);
    EXPECT_FALSE(h.controls.mark(ctl::TxtNewRoomNr).empty());
    h.controls.setText(ctl::TxtRoomNr, "214");
    h.controls.setText(ctl::TxtNewSerialNr, "X");
    Verify(h.ctx);
    EXPECT_EQ(h.controls.mark(ctl::TxtNewRoomNr), "");
    EXPECT_EQ(h.controls.mark(ctl::TxtSerialNr), R"(Unit: "QV-0815" / New: "X")");
}

}  // namespace
}  // namespace quarvo
