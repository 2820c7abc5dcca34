/*
 * Checks how the window's green input boxes and combo positions are packed into ten-character slot
 * records of the state, and how those records are shown again in the yellow boxes. Each fixture
 * builds the window from its initial content and then runs the start-up sequence with a fake
 * clock, so every test starts from the start-up defaults. Parameterised suites cover where each
 * control lands and how it is padded, and how combo positions become decimal text. They also cover
 * how the facility name is split over two records, how year, month and date records are decoded,
 * and how a light letter picks a cell colour.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/controls/control_id.h"
#include "core/params/parameter_set_ops.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "core/text/colour.h"
#include "fake_clock.h"
#include "fake_controls.h"

namespace quarvo {
namespace {

using test::FakeClock;
using test::FakeControls;

// Builds the blank padding that fills packed records out to ten characters.
std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// The window as it stands after start-up on 15 March 2026.
class ParameterSet : public ::testing::Test {
  protected:
    // Start-up runs on the window the initial content built, so tests see its defaults rather than
    // bare controls.
    ParameterSet() {
        applyInitialContent(window);
        runStartUpSequence(state, window, clock);
    }
    ModVelmora state;
    FakeControls window;
    FakeClock clock;
};

TEST_F(ParameterSet, StartUpWindowPacksToPaddedDefaults) {
    // With no edits, every slot from 1 to kParameterSlots must come out exactly ten characters
    // long, with short defaults padded by blanks.
    PackNewValues(state, window);

    EXPECT_EQ(state.Slots[1], "Y" + blanks(9));   // RED redial 1
    EXPECT_EQ(state.Slots[3], "N" + blanks(9));   // RED silent
    EXPECT_EQ(state.Slots[4], blanks(10));        // RED light, empty
    EXPECT_EQ(state.Slots[30], "6" + blanks(9));  // RF3 priority
    EXPECT_EQ(state.Slots[37], "0" + blanks(9));  // 2026 is not listed: "Year"
    EXPECT_EQ(state.Slots[38], "3" + blanks(9));  // MAR
    EXPECT_EQ(state.Slots[39], "15" + blanks(8));
    EXPECT_EQ(state.Slots[40], blanks(10));  // empty box
    EXPECT_EQ(state.Slots[56], blanks(10));  // Menu phone " "
    // The line break is kept in the record and counts as two of its ten characters: seven letters,
    // CR, LF and one blank.
    EXPECT_EQ(state.Slots[58], std::string("Release\r\n "));
    EXPECT_EQ(state.Slots[60], "");  // the version slot is never packed
    for (int slot = 1; slot <= kParameterSlots; ++slot) {
        EXPECT_EQ(state.Slots[slot].size(), 10u) << "slot " << slot;
    }
}

// One green or named control, the text typed into it, the slot it should land in and the exact
// packed record.
struct SlotCase {
    ControlId green;
    std::string text;
    int slot;
    std::string packed;
};

// Names each case in the test output by control, quoted text and slot, so a failing row can be
// found without its index.
void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << c.green.name() << "=" << ::testing::PrintToString(c.text) << "->" << c.slot;
}

class PackedSlot : public ParameterSet, public ::testing::WithParamInterface<SlotCase> {};

// Only one control is changed over the start-up window, so the other slots keep their defaults and
// only the named slot is checked.
TEST_P(PackedSlot, LandsInItsSlotPadded) {
    const SlotCase& c = GetParam();
    window.setText(c.green, c.text);
    PackNewValues(state, window);
    EXPECT_EQ(state.Slots[c.slot], c.packed);
}

// A text shorter than ten characters is padded on the right, a ten-character text fits exactly,
// and a longer text is kept whole rather than cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackedSlot,
    ::testing::Values(SlotCase{green(Input::Bed, RowField::Silent), "Y", 8, "Y" + blanks(9)},
                      SlotCase{green(Input::Wired, RowField::Light), "B", 14, "B" + blanks(9)},
                      SlotCase{green(Input::RF3, RowField::Redial1), "N", 26, "N" + blanks(9)},
                      SlotCase{green(Input::Red, RowField::Delay), "9.", 31, "9." + blanks(8)},
                      SlotCase{green(Input::RF3, RowField::Delay), "", 36, blanks(10)},
                      SlotCase{green(Input::Red, RowField::PhNr1), "5551234", 40, "5551234   "},
                      SlotCase{green(Input::RF1, RowField::PhNr2), "0123456789", 47, "0123456789"},
                      SlotCase{green(Input::RF3, RowField::PhNr2), "1", 51, "1" + blanks(9)},
                      SlotCase{ctl::TxtNewRoomNr, "12", 54, "12" + blanks(8)},
                      SlotCase{ctl::TxtNewSerialNr, "SN-7", 55, "SN-7" + blanks(6)},
                      SlotCase{ctl::TxtActivitiesNewPhNr, "", 57, blanks(10)},
                      SlotCase{ctl::TxtMenuActivitiesNewDelay, "5", 59, "5" + blanks(9)},
                      // Text from a palette file that is longer than a record goes as it is.
                      SlotCase{ctl::TxtCancelNewPhNr, "12345678901", 58, "12345678901"},
                      SlotCase{green(Input::Red, RowField::Prio), "7 and more", 5, "7 and more"},
                      SlotCase{green(Input::Bed, RowField::PhNr1), "123456789012345", 42,
                               "123456789012345"},
                      // Line breaks are data.
                      SlotCase{ctl::TxtNewSerialNr, "A\r\nB", 55, "A\r\nB" + blanks(6)}));

// Combo indices for year, month and date, and the three records they should pack into.
struct PositionCase {
    int year, month, day;
    std::string slot37, slot38, slot39;
};

void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << c.year << "/" << c.month << "/" << c.day;
}

class PackedDatePosition : public ParameterSet,
                           public ::testing::WithParamInterface<PositionCase> {};

// Packing writes the selected index, not the entry's caption.
TEST_P(PackedDatePosition, IsTheSelectedEntryAsDecimalText) {
    const PositionCase& c = GetParam();
    window.setIndex(ctl::ComboNewYear, c.year);
    window.setIndex(ctl::ComboNewMonth, c.month);
    window.setIndex(ctl::ComboNewDate, c.day);
    PackNewValues(state, window);
    EXPECT_EQ(state.Slots[37], c.slot37);
    EXPECT_EQ(state.Slots[38], c.slot38);
    EXPECT_EQ(state.Slots[39], c.slot39);
}

// Two-digit indices get eight blanks of padding. So does -1, because its minus sign counts as a
// character, and -1 for no selection goes out as that text.
INSTANTIATE_TEST_SUITE_P(Cases, PackedDatePosition,
                         ::testing::Values(PositionCase{0, 0, 0, "0" + blanks(9), "0" + blanks(9),
                                                        "0" + blanks(9)},
                                           PositionCase{18, 12, 31, "18" + blanks(8),
                                                        "12" + blanks(8), "31" + blanks(8)},
                                           // No entry selected.
                                           PositionCase{-1, -1, -1, "-1" + blanks(8),
                                                        "-1" + blanks(8), "-1" + blanks(8)}));

// A facility name and the two ten-character records that slots 52 and 53 should hold.
struct FacilityCase {
    std::string name;
    std::string first, second;
};

void PrintTo(const FacilityCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.name);
}

class FacilityName : public ParameterSet, public ::testing::WithParamInterface<FacilityCase> {};

// The first record takes the first ten characters and the second the next ten, each padded. For
// "Elm Garden East", the blank at position eleven begins the second record as " East" plus five
// blanks.
TEST_P(FacilityName, SplitsIntoTwoRecords) {
    window.setText(ctl::TxtNewFacilityName, GetParam().name);
    PackNewValues(state, window);
    EXPECT_EQ(state.Slots[52], GetParam().first);
    EXPECT_EQ(state.Slots[53], GetParam().second);
}

// Anything beyond twenty characters is dropped, so the last two cases pack the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, FacilityName,
    ::testing::Values(FacilityCase{"", blanks(10), blanks(10)},
                      FacilityCase{"Elm", "Elm" + blanks(7), blanks(10)},
                      FacilityCase{"Elm Garden", "Elm Garden", blanks(10)},
                      FacilityCase{"Elm Garden East", "Elm Garden", " East" + blanks(5)},
                      FacilityCase{"Elm Garden Residence", "Elm Garden", " Residence"},
                      // The unit holds 20 characters; the rest is not sent.
                      FacilityCase{"Elm Garden Residence West", "Elm Garden", " Residence"}));

// Showing joins the two padded records, so a short name reads back with seventeen trailing blanks:
// seven from the first record and ten from the second.
TEST_F(ParameterSet, ShortFacilityNameReadBackShowsBothHalvesWhole) {
    state.Slots[52] = "Elm" + blanks(7);
    state.Slots[53] = blanks(10);
    ShowDeviceValues(state, window);
    EXPECT_EQ(window.text(ctl::TxtFacilityName), "Elm" + blanks(17));
}

// Every green control packed and shown again lands in its own yellow twin.
TEST_F(ParameterSet, PackThenShowFillsEveryYellowTwin) {
    // Pairs every green input of every row field with its yellow twin, then adds the single named
    // boxes.
    std::vector<std::pair<ControlId, ControlId>> twins;
    for (Input input : kInputs) {
        for (RowField field : kRowFields)
            twins.emplace_back(green(input, field), yellow(input, field));
    }
    twins.insert(twins.end(), {{ctl::TxtNewRoomNr, ctl::TxtRoomNr},
                               {ctl::TxtNewSerialNr, ctl::TxtSerialNr},
                               {ctl::TxtMenuNewPhNr, ctl::TxtMenuPhNr},
                               {ctl::TxtActivitiesNewPhNr, ctl::TxtActivitiesPhNr},
                               {ctl::TxtCancelNewPhNr, ctl::TxtCancelPhNr},
                               {ctl::TxtMenuActivitiesNewDelay, ctl::TxtMenuActivitiesDelay}});
    // Each green box gets a distinct value (v0, v1 and so on), so a value that lands in the wrong
    // twin is caught.
    for (std::size_t i = 0; i < twins.size(); ++i) {
        window.setText(twins[i].first, "v" + std::to_string(i));
    }
    // The name is exactly twenty characters, so both halves are full and the joined read-back
    // equals the typed text.
    window.setText(ctl::TxtNewFacilityName, "North Wing Ward Nine");
    window.setIndex(ctl::ComboNewYear, 7);
    window.setIndex(ctl::ComboNewMonth, 6);
    window.setIndex(ctl::ComboNewDate, 9);

    PackNewValues(state, window);
    ShowDeviceValues(state, window);

    for (std::size_t i = 0; i < twins.size(); ++i) {
        const std::string value = "v" + std::to_string(i);
        // Yellow boxes show the padded record, so v3 reads back as v3 followed by eight blanks.
        EXPECT_EQ(window.text(twins[i].second), value + blanks(10 - value.size()))
            << twins[i].second.name();
    }
    EXPECT_EQ(window.text(ctl::TxtFacilityName), "North Wing Ward Nine");
    // The year and month indices show as captions, while the date box shows its record as it is,
    // padding included.
    EXPECT_EQ(window.text(ctl::TxtYear), "2009");
    EXPECT_EQ(window.text(ctl::TxtMonth), "JUNE");
    EXPECT_EQ(window.text(ctl::TxtDate), "9" + blanks(9));
}

// A yellow box, its slot, the record stored there and the text expected in the box after showing.
struct DecodeCase {
    ControlId yellowBox;
    int slot;
    std::string record;
    std::string shown;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.yellowBox.name() << "<-" << ::testing::PrintToString(c.record);
}

class ShownDate : public ParameterSet, public ::testing::WithParamInterface<DecodeCase> {};

// The box is preset to "before", so a record the decoder rejects can be seen leaving the old text
// in place.
TEST_P(ShownDate, DecodesOrLeavesTheTextAsItWas) {
    const DecodeCase& c = GetParam();
    window.setText(c.yellowBox, "before");
    state.Slots[c.slot] = c.record;
    ShowDeviceValues(state, window);
    EXPECT_EQ(window.text(c.yellowBox), c.shown);
}

// Year positions 0 to 18 and month positions 0 to 12 are accepted, with 0 showing the placeholder
// caption. Out-of-range or fractional numbers leave the box untouched, and text with no leading
// number counts as 0. Hex, octal, decimal-point and exponent forms of the same value are the same
// position. A date record shows as it is, even out of range, except 0, which shows the caption.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownDate,
    ::testing::Values(DecodeCase{ctl::TxtYear, 37, "0" + blanks(9), "Year"},
                      DecodeCase{ctl::TxtYear, 37, "1" + blanks(9), "2003"},
                      DecodeCase{ctl::TxtYear, 37, "18" + blanks(8), "2020"},
                      DecodeCase{ctl::TxtYear, 37, "19" + blanks(8), "before"},
                      DecodeCase{ctl::TxtYear, 37, "-1" + blanks(8), "before"},
                      DecodeCase{ctl::TxtYear, 37, "1.5" + blanks(7), "before"},
                      DecodeCase{ctl::TxtYear, 37, "junk" + blanks(6), "Year"},  // no number: 0
                      // A position written in another numeric form is the same position.
                      DecodeCase{ctl::TxtYear, 37, "18.0" + blanks(6), "2020"},
                      DecodeCase{ctl::TxtYear, 37, "&H12" + blanks(6), "2020"},
                      DecodeCase{ctl::TxtYear, 37, "&O22" + blanks(6), "2020"},
                      DecodeCase{ctl::TxtYear, 37, "1.8E1" + blanks(5), "2020"},
                      DecodeCase{ctl::TxtYear, 37, "180E-1" + blanks(4), "2020"},
                      DecodeCase{ctl::TxtYear, 37, "&H13" + blanks(6), "before"},
                      DecodeCase{ctl::TxtMonth, 38, "12.0" + blanks(6), "DEC"},
                      DecodeCase{ctl::TxtMonth, 38, "&HC" + blanks(7), "DEC"},
                      DecodeCase{ctl::TxtMonth, 38, "1.2E1" + blanks(5), "DEC"},
                      DecodeCase{ctl::TxtMonth, 38, "0.7D1" + blanks(5), "JULY"},
                      DecodeCase{ctl::TxtMonth, 38, "&HD" + blanks(7), "before"},
                      DecodeCase{ctl::TxtMonth, 38, "0" + blanks(9), "Month"},
                      DecodeCase{ctl::TxtMonth, 38, "1" + blanks(9), "JAN"},
                      DecodeCase{ctl::TxtMonth, 38, "7" + blanks(9), "JULY"},
                      DecodeCase{ctl::TxtMonth, 38, "12" + blanks(8), "DEC"},
                      DecodeCase{ctl::TxtMonth, 38, "13" + blanks(8), "before"},
                      DecodeCase{ctl::TxtDate, 39, "0" + blanks(9), "Date"},
                      DecodeCase{ctl::TxtDate, 39, "31" + blanks(8), "31" + blanks(8)},
                      DecodeCase{ctl::TxtDate, 39, "45" + blanks(8), "45" + blanks(8)}));

// A light record and the background its yellow cell should get.
struct LightCase {
    std::string record;
    ColourWord background;
};

void PrintTo(const LightCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.record);
}

class ShownLight : public ParameterSet, public ::testing::WithParamInterface<LightCase> {};

// Only slot 24 is set, and only the RF2 light cell is checked.
TEST_P(ShownLight, ColoursTheYellowCellByItsLetter) {
    const ControlId cell = yellow(Input::RF2, RowField::Light);
    state.Slots[24] = GetParam().record;
    ShowDeviceValues(state, window);
    EXPECT_EQ(window.text(cell), GetParam().record);  // the caption is the record, untrimmed
    EXPECT_EQ(window.background(cell), GetParam().background);
}

// Only a record that is an upper-case W, R or B followed by blanks, or by nothing, picks a light
// colour. A lower-case letter, an unknown letter, a leading blank, a second letter or an all-blank
// record leaves the yellow area colour.
INSTANTIATE_TEST_SUITE_P(Cases, ShownLight,
                         ::testing::Values(LightCase{"W" + blanks(9), colour::kLightWhite},
                                           LightCase{"R" + blanks(9), colour::kLightRed},
                                           LightCase{"B" + blanks(9), colour::kLightBlue},
                                           LightCase{"B", colour::kLightBlue},
                                           LightCase{"X" + blanks(9), colour::kYellowArea},
                                           LightCase{blanks(10), colour::kYellowArea},
                                           LightCase{"w" + blanks(9), colour::kYellowArea},
                                           LightCase{" W" + blanks(8), colour::kYellowArea},
                                           LightCase{"WR" + blanks(8), colour::kYellowArea}));

// Each read decides the cell's colour on its own: a letter after no letter,
// and no letter after a letter, whatever came before.
TEST_F(ParameterSet, LightCellColourFollowsTheLatestReadOnly) {
    // The Red row's light cell, which showing fills from slot 4.
    const ControlId cell = yellow(Input::Red, RowField::Light);
    const std::vector<std::pair<std::string, ColourWord>> reads{
        {"R" + blanks(9), colour::kLightRed},   {blanks(10), colour::kYellowArea},
        {"B" + blanks(9), colour::kLightBlue},  {"x" + blanks(9), colour::kYellowArea},
        {"W" + blanks(9), colour::kLightWhite}, {"", colour::kYellowArea},
    };
    // Each pass stores a record, shows it and checks colour and caption, so a colour left over
    // from the previous read would fail the next row.
    for (const auto& [record, expected] : reads) {
        state.Slots[4] = record;
        ShowDeviceValues(state, window);
        EXPECT_EQ(window.background(cell), expected) << "after a read of \"" << record << '"';
        EXPECT_EQ(window.text(cell), record);
    }
}

}  // namespace
}  // namespace quarvo
