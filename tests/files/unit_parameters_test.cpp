// The typed parameter set against the conversions through the window's
// controls that it stands for: a unit's slots as a palette (READ, then the
// yellow area copied to the green area, then the green area as a record),
// and a palette record as the slots the green area packs after loading it.
// Compared over start-up, cleared and many random values.

#include "core/params/unit_parameters.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/editing/clear_areas.h"
#include "core/params/field_padding.h"
#include "core/params/light_colour.h"
#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
#include "core/state/date_lists.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "core/text/colour.h"
#include "core/text/text_rules.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "files/palette/palette_fields.h"
#include "files/palette/palette_parameters.h"
#include "files/palette/unit_palette.h"
#include "silent_port.h"

namespace quarvo {
namespace {

using test::FakeControls;

const std::string kVersion = "V2.41\r\n";

// Every slot's yellow value into its green control, bytes unchanged; a Light
// button gets the background its letter has in the light cycle; the date
// lists select the positions the unit holds.
void copyYellowToGreen(const ModVelmora& state, Controls& controls) {
    for (const SlotBinding& binding : kSlotTable) {
        switch (binding.kind) {
            case SlotKind::Text:
            case SlotKind::FacilityFirst:  // the yellow box shows both halves
                controls.setText(binding.green, controls.text(binding.yellow));
                break;
            case SlotKind::LightCaption: {
                const std::string letter = controls.text(binding.yellow);
                controls.setText(binding.green, letter);
                controls.setBackground(
                    binding.green,
                    lightColourFor(trimTrailingBlanks(letter)).value_or(colour::kGreenArea));
                break;
            }
            case SlotKind::Year:
            case SlotKind::Month:
            case SlotKind::Day:
                if (const auto position = date_lists::parsePosition(state.Slots[binding.slot]))
                    controls.setIndex(binding.green, *position);
                break;
            case SlotKind::FacilitySecond:
                break;
        }
    }
}

// The green area as a record, control by control: texts and captions as
// they stand, the light colours and the date list positions as decimal text.
PaletteRecord recordOfControls(const Controls& controls) {
    PaletteRecord record;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        switch (field.value) {
            case PaletteValue::Text:
                record[i] = controls.text(field.control);
                break;
            case PaletteValue::Colour:
                record[i] = std::to_string(controls.background(field.control));
                break;
            case PaletteValue::ListIndex:
                record[i] = std::to_string(controls.index(field.control));
                break;
        }
    }
    return record;
}

// The unit's slots as a palette the long way: shown in a window's yellow
// area, copied to the green area, taken as a record.
PaletteRecord recordThroughWindow(const ModVelmora& state) {
    FakeControls window;
    window.setText(ctl::TxtPCSoftVersion, kVersion);
    for (const ControlId& list : {ctl::ComboNewYear, ctl::ComboNewMonth, ctl::ComboNewDate})
        window.setIndex(list, 0);
    ShowDeviceValues(state, window);
    copyYellowToGreen(state, window);
    return recordOfControls(window);
}

// The green area packed control by control, each slot padded to a record;
// the facility name's box gives characters 1-10 and 11-20.
ParameterSet packControlByControl(const Controls& controls) {
    ParameterSet slots{};
    for (const SlotBinding& binding : kSlotTable) {
        std::string value = controls.text(binding.green);
        if (binding.kind == SlotKind::FacilityFirst || binding.kind == SlotKind::FacilitySecond) {
            const std::size_t start = binding.kind == SlotKind::FacilityFirst ? 0 : 10;
            value = start < value.size() ? value.substr(start, 10) : std::string{};
        } else if (dateListOf(binding.kind)) {
            value = std::to_string(controls.index(binding.green));
        }
        slots[binding.slot] = padToFieldLength(value);
    }
    return slots;
}

// A palette record as slots the long way: loaded into a green area with its
// date positions selected, then packed.
ParameterSet slotsThroughWindow(const PaletteRecord& record) {
    FakeControls window;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        if (field.value == PaletteValue::Text) window.setText(field.control, record[i]);
        if (field.value == PaletteValue::ListIndex)
            window.setIndex(field.control, date_lists::parsePosition(record[i]).value_or(0));
    }
    return packControlByControl(window);
}

// Values a unit or a file may hold: list positions in and out of range,
// light letters, blanks, line breaks, Windows-1252 bytes, overlong texts.
std::string randomValue(std::mt19937& random) {
    static const std::vector<std::string> samples = {"",
                                                     " ",
                                                     "0",
                                                     "5",
                                                     "12 ",
                                                     " 7",
                                                     "31",
                                                     "99",
                                                     "-1",
                                                     "x",
                                                     "W",
                                                     "R         ",
                                                     "B",
                                                     "Y",
                                                     "N",
                                                     "6",
                                                     "0612345678",
                                                     "0612345678901",
                                                     "Release\r\n",
                                                     "Caf\xE9 Nord",
                                                     "a,b",
                                                     "q\"uo",
                                                     "          ",
                                                     "1.5",
                                                     "2026",
                                                     "FACILITYNAMELONGER THAN20"};
    std::uniform_int_distribution<std::size_t> pick(0, samples.size() - 1);
    return samples[pick(random)];
}

std::vector<ModVelmora> unitStates() {
    std::vector<ModVelmora> states;
    states.emplace_back();  // cleared: every slot empty

    // The green area as the program starts, and after it is cleared, packed
    // as a STORE would send it and read back.
    test::FakeClock clock;
    ModVelmora startUp;
    FakeControls window;
    applyInitialContent(window);
    runStartUpSequence(startUp, window, clock);
    PackNewValues(startUp, window);
    states.push_back(startUp);

    test::FakeDialogs dialogs;
    dialogs.answers.push_back(Answer::Yes);
    test::SilentPort port;
    test::FakePump pump(clock);
    ModVelmora cleared;
    Context ctx{cleared, window, dialogs, port, pump, clock};
    cancelGreenArea(ctx);
    PackNewValues(cleared, window);
    states.push_back(cleared);

    std::mt19937 random(20261214);
    for (int n = 0; n < 400; ++n) {
        ModVelmora state;
        for (int slot = 1; slot <= kParameterSlots; ++slot) state.Slots[slot] = randomValue(random);
        states.push_back(state);
    }
    return states;
}

TEST(UnitParameters, SlotsAsAPaletteEqualTheWayThroughTheWindow) {
    for (const ModVelmora& state : unitStates()) {
        EXPECT_EQ(unitPaletteRecord(state, kVersion), recordThroughWindow(state));

        FakeControls shown;
        ShowDeviceValues(state, shown);
        EXPECT_EQ(unitSerialNumber(state), trimTrailingBlanks(shown.text(ctl::TxtSerialNr)));
        EXPECT_EQ(unitRoomNumber(state), trimTrailingBlanks(shown.text(ctl::TxtRoomNr)));
    }
}

TEST(UnitParameters, APaletteAsSlotsEqualsTheWayThroughTheWindow) {
    std::vector<PaletteRecord> records;
    for (const ModVelmora& state : unitStates()) records.push_back(recordThroughWindow(state));
    std::mt19937 random(7);
    for (int n = 0; n < 200; ++n) {
        PaletteRecord record;
        for (std::string& field : record) field = randomValue(random);
        records.push_back(record);
    }
    for (const PaletteRecord& record : records)
        EXPECT_EQ(slotsFromParameters(parametersOfPaletteRecord(record)),
                  slotsThroughWindow(record));
}

TEST(UnitParameters, EachNamedFieldIsTheSlotOfTheSlotTable) {
    // Every slot a value of its own, so a field in the wrong slot shows.
    ParameterSet slots{};
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        slots[slot] = padToFieldLength("s" + std::to_string(slot));
    const UnitParameters p = parametersFromSlots(slots);
    EXPECT_EQ(slotsFromParameters(p), slots);

    EXPECT_EQ(p.input(Input::Red).redial1, slots[1]);
    EXPECT_EQ(p.input(Input::RF3).priority, slots[30]);
    EXPECT_EQ(p.input(Input::Red).delay, slots[31]);
    EXPECT_EQ(p.installationYear, slots[37]);
    EXPECT_EQ(p.installationDay, slots[39]);
    EXPECT_EQ(p.input(Input::Red).phoneNumber1, slots[40]);
    EXPECT_EQ(p.input(Input::RF3).phoneNumber2, slots[51]);
    EXPECT_EQ(p.facilityName, slots[52] + slots[53]);
    EXPECT_EQ(p.serialNumber, slots[55]);
    EXPECT_EQ(p.cancelPhoneNumber, slots[58]);
    EXPECT_EQ(p.menuActivitiesDelay, slots[59]);
}

TEST(DatePosition, OneParserForEveryDateField) {
    const struct {
        const char* text;
        std::optional<int> position;
    } cases[] = {{"0", 0},
                 {"12", 12},
                 {"7         ", 7},
                 {"  3 ", 3},
                 {"", std::nullopt},
                 {"   ", std::nullopt},
                 {"x", std::nullopt},
                 {"1.5", std::nullopt},
                 {"-1", std::nullopt},
                 {"+2", std::nullopt},
                 {"4 4", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(date_lists::parsePosition(c.text), c.position) << '"' << c.text << '"';
}

}  // namespace
}  // namespace quarvo
