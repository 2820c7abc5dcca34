/*
 * Checks that each record of slots 1 to kParameterSlots has a shape its slot allows: exactly
 * kFieldLength characters, and either all blank, a list position for date kinds, or text passing
 * its green control's field rule. firstMisshapenRecord scans the slots in order and reports the
 * first that fails.
 */
#include "core/params/record_shapes.h"

#include <string>

#include "core/editing/field_rules.h"
#include "core/params/field_padding.h"
#include "core/params/slot_table.h"

namespace quarvo {

namespace {

bool isBlank(std::string_view record) {
    return record.find_first_not_of(' ') == std::string_view::npos;
}

// The value without the blanks packing appended.
std::string_view unpadded(std::string_view record) {
    // For an all-blank record find_last_not_of gives npos, and npos + 1 wraps to 0, so the view is
    // empty.
    return record.substr(0, record.find_last_not_of(' ') + 1);
}

bool isListPosition(std::string_view value) {
    // One leading minus is allowed, so "-1" and "12" pass, while "-" and "1a" fail.
    if (!value.empty() && value.front() == '-') value.remove_prefix(1);  // no entry: "-1"
    return !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isFacilityHalf(SlotKind kind) {
    return kind == SlotKind::FacilityFirst || kind == SlotKind::FacilitySecond;
}

}  // namespace

bool recordHasShape(int slot, std::string_view record) {
    if (slot < 1 || slot > kParameterSlots || record.size() != kFieldLength) return false;
    if (isBlank(record)) return true;  // a blank value: never programmed, or left empty
    // kSlotTable counts from 0, so slot 1 reads entry 0.
    const SlotBinding& binding = kSlotTable[static_cast<std::size_t>(slot - 1)];
    // A half of the facility name may start with the blank between two words.
    if (!isFacilityHalf(binding.kind) && record.front() == ' ') return false;
    switch (binding.kind) {
        case SlotKind::Year:
        case SlotKind::Month:
        case SlotKind::Day:
            return isListPosition(unpadded(record));
        case SlotKind::FacilityFirst:
        case SlotKind::FacilitySecond:
        case SlotKind::Text:
        case SlotKind::LightCaption:
            break;
    }
    return !brokenFieldRule(binding.green, record).has_value();
}

std::optional<int> firstMisshapenRecord(const ParameterSet& slots) {
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        if (!recordHasShape(slot, slots[static_cast<std::size_t>(slot)])) return slot;
    return std::nullopt;
}

}  // namespace quarvo
