#pragma once
// The palette record's 65 fields, in file order: which green-area control
// each one comes from and what of the control it holds.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/controls/control_id.h"

namespace quarvo {

inline constexpr std::size_t kPaletteFieldCount = 65;

enum class PaletteValue {
    Text,       // text of a box or caption of a button, put back on reading
    Colour,     // background colour word as decimal text, put back on reading
    ListIndex,  // selected index as decimal text, taken in and discarded on reading
};

struct PaletteField {
    ControlId control;
    PaletteValue value = PaletteValue::Text;
    std::optional<Input> input;  // set for the six input rows
    std::string_view what;       // "phone number 1", "serial number", ...
};

using PaletteFieldTable = std::array<PaletteField, kPaletteFieldCount>;

namespace detail {

constexpr PaletteFieldTable buildPaletteFields() {
    PaletteFieldTable table{};
    std::size_t n = 0;
    auto add = [&](ControlId id, PaletteValue value, std::optional<Input> input,
                   std::string_view what) {
        table[n++] = PaletteField{id, value, input, what};
    };

    for (Input input : kInputs) {
        add(green(input, RowField::PhNr1), PaletteValue::Text, input, "phone number 1");
        add(green(input, RowField::PhNr2), PaletteValue::Text, input, "phone number 2");
        add(green(input, RowField::Delay), PaletteValue::Text, input, "delay");
        add(green(input, RowField::Redial1), PaletteValue::Text, input, "redial 1");
        add(green(input, RowField::Redial2), PaletteValue::Text, input, "redial 2");
        add(green(input, RowField::Silent), PaletteValue::Text, input, "silent");
        add(green(input, RowField::Light), PaletteValue::Text, input, "light");
        add(green(input, RowField::Light), PaletteValue::Colour, input, "light colour");
    }
    add(ctl::TxtNewFacilityName, PaletteValue::Text, {}, "facility name");
    add(ctl::TxtNewRoomNr, PaletteValue::Text, {}, "room number");
    add(ctl::ComboNewYear, PaletteValue::ListIndex, {}, "installation year");
    add(ctl::ComboNewMonth, PaletteValue::ListIndex, {}, "installation month");
    add(ctl::ComboNewDate, PaletteValue::ListIndex, {}, "installation day");
    add(ctl::TxtNewSerialNr, PaletteValue::Text, {}, "serial number");
    add(ctl::TxtPCSoftVersion, PaletteValue::Text, {}, "PC software version");
    add(ctl::TxtMenuNewPhNr, PaletteValue::Text, {}, "Menu phone number");
    add(ctl::TxtActivitiesNewPhNr, PaletteValue::Text, {}, "Activities phone number");
    for (Input input : kInputs) {
        add(green(input, RowField::Prio), PaletteValue::Text, input, "priority");
    }
    add(ctl::TxtMenuActivitiesNewDelay, PaletteValue::Text, {}, "Menu/Activities delay");
    add(ctl::TxtCancelNewPhNr, PaletteValue::Text, {}, "Cancel phone number");

    if (n != kPaletteFieldCount) throw "palette table must hold 65 fields";
    return table;
}

}  // namespace detail

inline constexpr PaletteFieldTable kPaletteFields = detail::buildPaletteFields();

// "RED button phone number 1", "serial number": how a box names field i (0-based).
std::string paletteFieldLabel(std::size_t index);

}  // namespace quarvo
