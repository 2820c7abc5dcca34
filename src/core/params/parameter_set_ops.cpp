#include "core/params/parameter_set_ops.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/params/light_colour.h"
#include "core/params/slot_table.h"
#include "core/state/date_lists.h"
#include "core/text/text_rules.h"

namespace quarvo {
namespace {

// The slot's numeric value when it is a whole number, else -1 (never a list position).
int wholeValue(const std::string& text) {
    const double value = numericValue(text);
    if (value != std::floor(value) || value < 0 || value > 1000) return -1;
    return static_cast<int>(value);
}

bool isDateKind(SlotKind kind) {
    return kind == SlotKind::Year || kind == SlotKind::Month || kind == SlotKind::Day;
}

void showSlot(const SlotBinding& binding, const ParameterSet& slots, Controls& controls) {
    const std::optional<std::string> shown = shownText(binding, slots);
    if (!shown) return;
    controls.setText(binding.yellow, *shown);
    if (binding.kind == SlotKind::LightCaption) {
        // The unit pads the letter to a full record, so judge it without its
        // blanks. Anything else is no colour of the unit's: the cell shows the
        // yellow area's own, never the colour of an earlier read.
        controls.setBackground(
            binding.yellow,
            lightColourFor(trimTrailingBlanks(slots[binding.slot])).value_or(colour::kYellowArea));
    }
}

}  // namespace

std::optional<std::string> shownText(const SlotBinding& binding, const ParameterSet& slots) {
    const std::string& value = slots[binding.slot];
    // A never-programmed unit holds no date: its fields stay empty, as the
    // yellow area is after it was cancelled, not "Year", "Month" and "Date".
    if (isDateKind(binding.kind) && trimTrailingBlanks(value).empty()) return std::string();
    switch (binding.kind) {
        case SlotKind::Text:
        case SlotKind::LightCaption:
            return value;
        case SlotKind::Year:
        case SlotKind::Month: {
            // A position no list holds leaves the field as it was.
            const std::string entry =
                date_lists::entryAt(binding.kind == SlotKind::Year ? date_lists::DateList::Year
                                                                   : date_lists::DateList::Month,
                                    wholeValue(value));
            if (entry.empty()) return std::nullopt;
            return entry;
        }
        case SlotKind::Day:
            return numericValue(value) == 0 ? std::string(date_lists::kDayWord) : value;
        case SlotKind::FacilityFirst:
            return value + slots[binding.slot + 1];
        case SlotKind::FacilitySecond:
            break;  // shown together with the first half
    }
    return std::nullopt;
}

UnitParameters greenAreaParameters(const Controls& controls) {
    UnitParameters parameters;
    for (const SlotBinding& binding : kSlotTable) {
        *parameterOfGreen(parameters, binding.green) =
            dateListOf(binding.kind) ? std::to_string(controls.index(binding.green))
                                     : controls.text(binding.green);
    }
    return parameters;
}

void PackNewValues(ModVelmora& state, const Controls& controls) {
    const ParameterSet packed = slotsFromParameters(greenAreaParameters(controls));
    for (int slot = 1; slot <= kParameterSlots; ++slot) state.Slots[slot] = packed[slot];
}

void ShowDeviceValues(const ModVelmora& state, Controls& controls) {
    for (const SlotBinding& binding : kSlotTable) showSlot(binding, state.Slots, controls);
}

}  // namespace quarvo
