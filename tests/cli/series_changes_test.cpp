// A change series' parts: the changes as given (names, values and their
// rules), what they make of the values a unit held, and those values into
// the green area and packed back byte for byte.

#include <gtest/gtest.h>

#include "core/editing/field_rules.h"
#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
#include "core/platform/headless_controls.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "fake_clock.h"
#include "scratch_folder.h"
#include "series/field_changes.h"
#include "series/room_change.h"
#include "series/series_identity.h"
#include "series/unit_into_green_area.h"

namespace quarvo::series {
namespace {

// Pads with blanks to 10 characters and leaves longer text as it is; for example, "214" becomes
// "214" followed by seven blanks.
std::string padded(std::string text) {
    if (text.size() < 10) text.resize(10, ' ');
    return text;
}

// What a unit in service holds, each record padded as the unit keeps it.
ParameterSet unitSlots() {
    // One value per slot in slot order, so held[55] "0301112233" is slot 56, the Menu phone
    // number, and "St. Agnes " and "Care Home" are slots 52 and 53, the two halves of the facility
    // name.
    const char* held[59] = {
        "Y",         "Y",          "N",          "R",          "1",          "Y",
        "N",         "N",          "W",          "2",          "Y",          "Y",
        "N",         "B",          "3",          "Y",          "Y",          "Y",
        "R",         "4",          "N",          "Y",          "N",          "",
        "5",         "Y",          "Y",          "N",          "W",          "6",
        "2",         "5",          "0",          "1",          "10",         "3",
        "5",         "7",          "14",         "0612345678", "0612345679", "0201234567",
        "",          "0301234567", "0301234568", "0612000001", "0612000002", "112",
        "",          "0612000003", "0612000004", "St. Agnes ", "Care Home",  "214",
        "QV-004217", "0301112233", "0301112244", "0,F",        "2"};
    ParameterSet slots{};
    // Slot numbers start at 1, so slot 1 takes held[0] and slots[0] is left as default.
    for (int slot = 1; slot <= kParameterSlots; ++slot) slots[slot] = padded(held[slot - 1]);
    return slots;
}

// slot and held describe only the first change of a taken row; refusal is matched as a substring
// of the problem text.
struct ParseCase {
    std::vector<std::string> given;
    int slot;             // of the first change, when taken
    std::string held;     // its value as the slot will hold it
    std::string refusal;  // a part of the refusal; empty when taken
};

// Taken rows show that names match in any case and with blanks around them, that an empty value
// empties the field, and that the whole facility name and each of its halves are separate names.
// UTF-8 input is held in the unit's own bytes. Refused rows check a part of each message: rule,
// range, length, drop-down, character, unknown name, missing "=", a field named twice (even
// through the whole name and one half), and an empty list.
TEST(FieldChanges, NamesValuesAndRefusals) {
    const ParseCase cases[] = {
        {{"Menu phone number=0455"}, 56, "0455", ""},
        {{"  menu PHONE number =0455"}, 56, "0455", ""},  // any case, blanks around the name
        {{"RF1 pendant priority=3"}, 20, "3", ""},
        {{"RED button light=B"}, 4, "B", ""},
        {{"RF2 wall-mount phone number 2="}, 49, "", ""},  // emptied
        {{"facility name=Haus Lindenhof"}, kWholeFacilityName, "Haus Lindenhof", ""},
        {{"facility name (characters 11-20)=Nord"}, 53, "Nord", ""},
        {{"facility name=H\xC3\xB6he"}, kWholeFacilityName, "H\xF6he", ""},  // UTF-8 in
        {{"installation year=2009"}, 37, "7", ""},
        {{"installation month=july"}, 38, "7", ""},
        {{"installation day=31"}, 39, "31", ""},
        {{"Cancel phone number=0,F"}, 58, "0,F", ""},
        {{"Menu phone number=04a5"}, 0, "", "Menu phone number cannot take \"04a5\": rule: digits"},
        {{"RF1 pendant priority=7"}, 0, "", "\"1\" to \"6\""},
        {{"RED button light=G"}, 0, "", "\"W\", \"R\", \"B\" or empty"},
        {{"facility name=A name much longer than 20"}, 0, "", "at most 20 characters"},
        {{"facility name (characters 1-10)=Eleven char"}, 0, "", "at most 10 characters"},
        {{"installation year=1999"}, 0, "", "none of the drop-down's entries"},
        {{"facility name=\xE2\x86\x92"}, 0, "", "U+2192"},
        {{"Menu number=0455"}, 0, "", "\"Menu number\" is no field of the unit (see"},
        {{"Menu phone number"}, 0, "", "is not FIELD=VALUE"},
        {{"Menu phone number=1", "menu phone number=2"}, 0, "", "changed twice"},
        {{"facility name=A", "facility name (characters 1-10)=B"}, 0, "", "changed twice"},
        {{}, 0, "", "no change given"},
    };
    for (const ParseCase& c : cases) {
        // The empty list has no first line, so "(none)" labels it instead.
        SCOPED_TRACE(c.given.empty() ? "(none)" : c.given.front());
        const FieldChanges parsed = parseFieldChanges(c.given);
        if (c.refusal.empty()) {
            ASSERT_EQ(parsed.problem, "");
            // A taken list yields one change per given line, in order.
            ASSERT_EQ(parsed.changes.size(), c.given.size());
            EXPECT_EQ(parsed.changes[0].slot, c.slot);
            EXPECT_EQ(parsed.changes[0].held, c.held);
        } else {
            EXPECT_NE(parsed.problem.find(c.refusal), std::string::npos) << parsed.problem;
            // A refusal drops every change, including those that would parse on their own, such as
            // the first of the "changed twice" pair.
            EXPECT_TRUE(parsed.changes.empty());
        }
    }
}

using ChangesFile = test::ScratchFolder;

// readChangeLines drops a leading byte-order mark, comment lines (even indented), blank and
// whitespace-only lines, and the CR of CR LF. The last line needs no line end, and a missing file
// is not ok.
TEST_F(ChangesFile, LinesWithoutBlanksCommentsAndLineEnds) {
    const auto file = dir_ / "changes.txt";
    test::writeBytes(file,
                     "\xEF\xBB\xBF# the new Menu number\r\nMenu phone number=0455\r\n\r\n   \n"
                     "  # indented comment\nRF1 pendant priority=3");
    std::vector<std::string> lines;
    ASSERT_TRUE(readChangeLines(file, lines).ok());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Menu phone number=0455", "RF1 pendant priority=3"}));
    EXPECT_FALSE(readChangeLines(dir_ / "missing.txt", lines).ok());
}

// The palette digest changes with the values, but not with the case of the name: "MENU" gives the
// digest of "Menu". The room-list digest depends only on the rooms.
TEST(FieldChanges, TheIdentityNamesTheChangesAndDiffersWithThem) {
    const RoomList rooms{{{"0101", ""}, {"0102", ""}}, {}, {}};
    const auto a =
        identityOfChangeSeries(parseFieldChanges({"Menu phone number=0455"}).changes, rooms);
    const auto b =
        identityOfChangeSeries(parseFieldChanges({"menu phone number=0456"}).changes, rooms);
    EXPECT_EQ(a.paletteFile, "changes: Menu phone number=0455");
    EXPECT_NE(a.paletteDigest, b.paletteDigest);
    EXPECT_EQ(a.roomListDigest, b.roomListDigest);
    EXPECT_EQ(a.paletteDigest,
              identityOfChangeSeries(parseFieldChanges({"MENU phone number=0455"}).changes, rooms)
                  .paletteDigest);
}

// Every named field is listed with its before and after values, even one already right. The RF1
// priority is listed as "4" to "4", so four fields are listed and changed() returns three.
TEST(RoomChange, OnlyTheNamedFieldsChangeAndEachIsListedBeforeAndAfter) {
    const ParameterSet slots = unitSlots();
    const FieldChanges parsed =
        parseFieldChanges({"Menu phone number=0455", "RF1 pendant priority=4",
                           "facility name (characters 11-20)=Nord", "installation year=2009"});
    ASSERT_EQ(parsed.problem, "");
    const RoomChange change = changeOfUnit(slots, parsed.changes);
    EXPECT_FALSE(change.alreadyRight());
    EXPECT_EQ(change.fields,
              (std::vector<ChangedField>{{"Menu phone number", "0301112233", "0455"},
                                         {"RF1 pendant priority", "4", "4"},
                                         {"facility name (characters 11-20)", "Care Home", "Nord"},
                                         {"installation year", "2007", "2009"}}));
    EXPECT_EQ(change.changed().size(), 3u);  // the priority was right already
    const ParameterSet after = slotsFromParameters(change.after);
    for (int slot = 1; slot <= kParameterSlots; ++slot) {
        SCOPED_TRACE(slot);
        // Slot 56 is the Menu phone number, 53 the second half of the facility name, and 37 the
        // installation year; every other slot must come back exactly as the unit held it.
        const std::string expected = slot == 56   ? padded("0455")
                                     : slot == 53 ? padded("Nord")
                                     : slot == 37 ? padded("7")
                                                  : slots[slot];
        EXPECT_EQ(after[slot], expected);
    }
    // alreadyRight holds when each named value matches what the unit holds. The whole facility
    // name "St. Agnes Care Home" matches slots 52 and 53 as held, "St. Agnes " and "Care Home".
    EXPECT_TRUE(changeOfUnit(slots, parseFieldChanges({"Menu phone number=0301112233",
                                                       "facility name=St. Agnes Care Home"})
                                        .changes)
                    .alreadyRight());
}

// Each test starts from the initial content and the start-up sequence; packed() packs the controls
// into a fresh ModVelmora.
class GreenArea : public ::testing::Test {
  protected:
    GreenArea() {
        applyInitialContent(controls_);
        runStartUpSequence(state_, controls_, clock_);
    }
    ParameterSet packed() {
        ModVelmora packedState;
        PackNewValues(packedState, controls_);
        return packedState.Slots;
    }
    test::FakeClock clock_;
    ModVelmora state_;
    // Members are initialised in declaration order, so clock_ and state_ exist before controls_ is
    // built from them.
    HeadlessControls controls_{state_, clock_};
};

TEST_F(GreenArea, AUnitsValuesArePackedBackByteForByte) {
    const ParameterSet slots = unitSlots();
    // An empty string means the unit's values were all taken.
    ASSERT_EQ(putUnitIntoGreenArea(controls_, parametersFromSlots(slots)), "");
    const ParameterSet back = packed();
    for (int slot = 1; slot <= kParameterSlots; ++slot) EXPECT_EQ(back[slot], slots[slot]) << slot;
    EXPECT_TRUE(greenAreaRuleBreaks(controls_).empty());  // each light's colour goes with it
}

TEST_F(GreenArea, ADateThatIsNoEntryIsNotStoredAsAnother) {
    // Slot 38 holds the installation month. None of these values is an entry of its drop-down
    // ("07" differs from the held "7"), so the refusal must name the month rather than store some
    // other entry.
    for (const std::string date : {"", "07", "99", "Y"}) {
        ParameterSet slots = unitSlots();
        slots[38] = padded(date);
        const std::string why = putUnitIntoGreenArea(controls_, parametersFromSlots(slots));
        EXPECT_NE(why.find("installation month"), std::string::npos) << date << ": " << why;
    }
}

}  // namespace
}  // namespace quarvo::series
