/*
 * Checks the start-up content of the window and state using fake controls and a fake clock.
 * applyDateRule picks drop-down entries from a calendar date. runStartUpSequence resets the port
 * number and the green row defaults and applies that rule. applyInitialContent sets the design
 * texts, colours, enabling, positions and visibility. Each test builds its own FakeControls, so
 * nothing carries over between cases, and the date lists rest at entry 0 until the date rule runs.
 */
#include "core/state/start_up.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/controls/control_id.h"
#include "core/state/date_rule.h"
#include "core/state/initial_content.h"
#include "core/text/colour.h"
#include "fake_clock.h"
#include "fake_controls.h"

namespace quarvo {
namespace {

using test::FakeClock;
using test::FakeControls;

// The year position counts from 2002, so 2011 gives 9 and 2020 gives 18, while the cases for 2021
// and 2026 expect entry 0. Month and day positions equal the month and day themselves.
struct DateCase {
    CalendarDate today;
    int year, month, day;  // drop-down positions
};

// Names a failing case by its date, for example 2020-2-29, since the suite has no name generator
// and gtest prints parameter values in its messages.
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.today.year << "-" << c.today.month << "-" << c.today.day;
}

class DateRule : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateRule, SelectsTheEntriesThatReadToday) {
    FakeControls window;
    applyDateRule(window, GetParam().today);
    EXPECT_EQ(window.index(ctl::ComboNewYear), GetParam().year);
    EXPECT_EQ(window.index(ctl::ComboNewMonth), GetParam().month);
    EXPECT_EQ(window.index(ctl::ComboNewDate), GetParam().day);
}

// The 2020-2-29 case checks that a leap day selects day entry 29, and the two 2021-plus cases
// check the year falling back to entry 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateRule,
    ::testing::Values(DateCase{{2002, 12, 31}, 0, 12, 31}, DateCase{{2003, 1, 1}, 1, 1, 1},
                      DateCase{{2011, 6, 9}, 9, 6, 9}, DateCase{{2020, 2, 29}, 18, 2, 29},
                      DateCase{{2021, 1, 1}, 0, 1, 1}, DateCase{{2026, 3, 15}, 0, 3, 15}));

TEST(StartUp, SetsPortDefaultsAndTodayWithoutTouchingTheRest) {
    ModVelmora state;
    // A non-default number shows that the sequence overwrites it with 1 rather than keeping it.
    state.PortNumber = 3;
    FakeControls window;
    // Every green field starts as "x", so the fields the sequence resets must read Y, N or 6
    // afterwards, and those it leaves alone still read x.
    for (Input input : kInputs) {
        for (RowField field : kRowFields) window.setText(green(input, field), "x");
    }
    FakeClock clock;
    clock.date = {2010, 7, 4};

    runStartUpSequence(state, window, clock);

    EXPECT_EQ(state.PortNumber, 1);
    for (Input input : kInputs) {
        EXPECT_EQ(window.text(green(input, RowField::Redial1)), "Y");
        EXPECT_EQ(window.text(green(input, RowField::Redial2)), "Y");
        EXPECT_EQ(window.text(green(input, RowField::Silent)), "N");
        EXPECT_EQ(window.text(green(input, RowField::Prio)), "6");
        EXPECT_EQ(window.text(green(input, RowField::Light)), "x");  // lights keep their design
        EXPECT_EQ(window.text(green(input, RowField::PhNr1)), "x");
    }
    // 2010-7-4 through the date rule gives year entry 2010 - 2002 = 8, month 7 and day 4.
    EXPECT_EQ(window.index(ctl::ComboNewYear), 8);
    EXPECT_EQ(window.index(ctl::ComboNewMonth), 7);
    EXPECT_EQ(window.index(ctl::ComboNewDate), 4);
    // Start-up must leave all four activity flags cleared.
    EXPECT_FALSE(state.YellowHandActive || state.ReadChainActive || state.GreenHandActive ||
                 state.StoreChainActive);
}

TEST(InitialContent, StartTextsHoldTheirLineBreaksAsCrLf) {
    EXPECT_EQ(kPcSoftVersionStartText, std::string("VER_ORIR-3 \r\n \r\n       \r\n"));
    // 25 = 11 for the version text with its trailing space, plus three CRLF pairs of 2, plus one
    // space, plus seven spaces.
    EXPECT_EQ(kPcSoftVersionStartText.size(), 25u);
    EXPECT_EQ(kCancelStartText, std::string("Release\r\n"));
}

class InitialWindow : public ::testing::Test {
  protected:
    // The window is filled in the constructor, so every test and every parameterised field case
    // reads a freshly initialised window.
    InitialWindow() { applyInitialContent(window); }
    FakeControls window;
};

TEST_F(InitialWindow, RowsStartWithTheirDesignCaptionsAndAreaColours) {
    for (Input input : kInputs) {
        // Only RF3's yellow priority caption is a single space; the other inputs carry two.
        const std::string prio = input == Input::RF3 ? " " : "  ";
        for (RowField field : kRowFields) {
            EXPECT_EQ(window.background(yellow(input, field)), colour::kYellowArea);
            EXPECT_EQ(window.background(green(input, field)), colour::kGreenArea);
            EXPECT_TRUE(window.enabled(green(input, field)));
            // In the yellow area only the priority field is enabled; every green field is enabled.
            EXPECT_EQ(window.enabled(yellow(input, field)), field == RowField::Prio);
        }
        EXPECT_EQ(window.text(yellow(input, RowField::PhNr1)), "");
        EXPECT_EQ(window.text(yellow(input, RowField::Redial2)), " ");
        EXPECT_EQ(window.text(yellow(input, RowField::Silent)), " ");
        EXPECT_EQ(window.text(yellow(input, RowField::Light)), "");
        EXPECT_EQ(window.text(yellow(input, RowField::Prio)), prio);
        EXPECT_EQ(window.text(green(input, RowField::Delay)), "");
        EXPECT_EQ(window.text(green(input, RowField::Redial1)), "Y");
        EXPECT_EQ(window.text(green(input, RowField::Silent)), "N");
        EXPECT_EQ(window.text(green(input, RowField::Light)), "");
        EXPECT_EQ(window.text(green(input, RowField::Prio)), "6");
    }
}

struct FieldCase {
    ControlId id;
    std::string text;
    ColourWord background;
    bool enabled;
};

// Prints the control's name so that a failing field case names its control.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.id.name();
}

class InitialField : public InitialWindow, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(InitialField, HasItsDesignTextColourAndEnabling) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(window.text(c.id), c.text);
    EXPECT_EQ(window.background(c.id), c.background);
    EXPECT_EQ(window.enabled(c.id), c.enabled);
}

// These are short aliases for the two area colours, used in the field rows below.
constexpr ColourWord kYellow = colour::kYellowArea;
constexpr ColourWord kGreen = colour::kGreenArea;

// Yellow text fields start disabled. Green ones start enabled, except the cancel and PC version
// texts, which hold their design text and stay disabled.
INSTANTIATE_TEST_SUITE_P(
    Fields, InitialField,
    ::testing::Values(
        FieldCase{ctl::TxtMenuPhNr, " \r\n", kYellow, false},
        FieldCase{ctl::TxtActivitiesPhNr, "", kYellow, false},
        FieldCase{ctl::TxtCancelPhNr, "", kYellow, false},
        FieldCase{ctl::TxtYear, "", kYellow, false},
        FieldCase{ctl::TxtDeviceSoftVersion, "", kYellow, false},
        FieldCase{ctl::TxtMenuNewPhNr, " ", kGreen, true},
        FieldCase{ctl::TxtActivitiesNewPhNr, " ", kGreen, true},
        FieldCase{ctl::TxtMenuActivitiesNewDelay, " ", kGreen, true},
        FieldCase{ctl::TxtCancelNewPhNr, "Release\r\n", kGreen, false},
        FieldCase{ctl::TxtNewFacilityName, "", kGreen, true},
        FieldCase{ctl::TxtNewSerialNr, "", kGreen, true},
        FieldCase{ctl::TxtPCSoftVersion, "VER_ORIR-3 \r\n \r\n       \r\n", kGreen, false},
        FieldCase{ctl::LabelStatus, "", 0, true},
        FieldCase{ctl::Text49, "Dumelin Systems Inc.\r\n", colourWord(0xC0FFFF), true}));

// Command buttons keep their design captions with the spacing intact, all start enabled, and have
// their backgrounds compared as raw colour words.
INSTANTIATE_TEST_SUITE_P(
    CommandButtons, InitialField,
    ::testing::Values(
        FieldCase{ctl::CmdStoreNextValues, "      STORE       into  Device", 0x0080FF80, true},
        FieldCase{ctl::CmdReadDevice, "       READ       from   Device", 0x0080FFFF, true},
        FieldCase{ctl::CmdVerify, "Verify", 0x0080C0FF, true},
        FieldCase{ctl::CommClearYellowArea, "Cancel       Yellow Area", 0x00C0FFFF, true},
        FieldCase{ctl::Com_Cancel, " Cancel        Green Area", 0x00C0FFC0, true},
        FieldCase{ctl::CmdExit, "EXIT", 0x000000C0, true},
        FieldCase{ctl::CommStorePalette, "STORE in Palette", 0x0080C0FF, true},
        FieldCase{ctl::CmdReadPalette, "  READ   from Palette", 0x0080C0FF, true},
        FieldCase{ctl::CmdPortSelect, "COM  Select", 0x00C0C0FF, true}));

TEST_F(InitialWindow, IndicatorsRestAndDateListsStartAtTheirFirstEntry) {
    EXPECT_EQ(window.left(ctl::ImgYellowHand), 5760);
    EXPECT_EQ(window.left(ctl::ImgGreenHand), 7800);
    // Streaming id.name() into the expectation labels a failure with the control it concerns.
    for (const ControlId& id :
         {ctl::ImgYellowHand, ctl::ShapeYellow, ctl::ImgGreenHand, ctl::ShapeGreen}) {
        EXPECT_TRUE(window.visible(id)) << id.name();
    }
    // Every picture in both chains, kChainLength each, starts visible.
    for (int i = 0; i < ctl::kChainLength; ++i) {
        EXPECT_TRUE(window.visible(ctl::PictureReadDevice(i)));
        EXPECT_TRUE(window.visible(ctl::PictureStoreInDevice(i)));
    }
    // applyInitialContent leaves the date lists at entry 0; only the date rule moves them.
    for (const ControlId& id : {ctl::ComboNewYear, ctl::ComboNewMonth, ctl::ComboNewDate}) {
        EXPECT_EQ(window.index(id), 0) << id.name();
    }
}

}  // namespace
}  // namespace quarvo
