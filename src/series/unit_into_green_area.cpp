/*
 * Copies a unit's held values into the green-area controls in two passes over kSlotTable. The
 * first checks every date slot against its drop-down and returns a reason before any control is
 * touched. The second writes dates as indices and the rest as text, and colours the light
 * captions.
 */
#include "series/unit_into_green_area.h"

#include <optional>

#include "core/params/light_colour.h"
#include "core/params/slot_table.h"
#include "core/state/date_lists.h"
#include "core/text/colour.h"
#include "core/text/text_rules.h"
#include "files/palette/slot_field_names.h"

namespace quarvo::series {

namespace {

// Yields the held text as an index only when it parses, lies within the list and reads back as the
// same digits after trailing blanks are trimmed: "7 " passes, "07" does not.
std::optional<int> listPosition(SlotKind kind, const std::string& held) {
    using namespace date_lists;
    // Only reached for date kinds, whose dateListOf has a value.
    const DateList list = *dateListOf(kind);
    const std::optional<int> position = parsePosition(held);
    // Packed back as the position's digits: "07" or " 7" would not be.
    if (!position || *position > lastIndex(list) ||
        std::to_string(*position) != trimTrailingBlanks(held))
        return std::nullopt;
    return position;
}

bool isDate(SlotKind kind) {
    return dateListOf(kind).has_value();
}

}  // namespace

std::string putUnitIntoGreenArea(Controls& controls, const UnitParameters& values) {
    UnitParameters named = values;  // parameterOfGreen names fields it may change
    // The drop-downs hold positions only: a date held otherwise (a unit
    // never programmed) would be stored as another text.
    for (const SlotBinding& binding : kSlotTable) {
        if (!isDate(binding.kind)) continue;
        const std::string& held = *parameterOfGreen(named, binding.green);
        if (!listPosition(binding.kind, held))
            return "the unit's " + slotFieldName(binding.slot) + " (\"" +
                   std::string(trimTrailingBlanks(held)) +
                   "\") is no entry of its drop-down: it cannot be stored back as it is";
    }
    for (const SlotBinding& binding : kSlotTable) {
        const std::string& held = *parameterOfGreen(named, binding.green);
        if (isDate(binding.kind)) {
            // The first pass returned for any date slot without a position, so this optional holds
            // one.
            controls.setIndex(binding.green, *listPosition(binding.kind, held));
        } else {
            controls.setText(binding.green, held);
        }
        if (binding.kind == SlotKind::LightCaption)
            controls.setBackground(
                binding.green,
                lightColourFor(trimTrailingBlanks(held)).value_or(colour::kGreenArea));
    }
    return {};
}

}  // namespace quarvo::series
