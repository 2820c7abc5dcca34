/*
 * Names a unit slot by the label of the palette field that uses the same green control, or by the
 * control's own text when no palette field uses it. The version slot has a fixed name, and the
 * facility name's two slots are told apart by a suffix.
 */
#include "files/palette/slot_field_names.h"

#include <cstddef>

#include "core/params/slot_table.h"
#include "files/palette/palette_fields.h"

namespace quarvo {

namespace {

std::string greenControlLabel(const ControlId& control) {
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        if (kPaletteFields[i].control == control) return paletteFieldLabel(i);
    }
    return control.str();
}

}  // namespace

std::string slotFieldName(int slot) {
    if (slot == kVersionSlot) return "unit software version";
    // Slots count from 1, so slot 1 reads entry 0 of kSlotTable.
    const SlotBinding& binding = kSlotTable[static_cast<std::size_t>(slot - 1)];
    std::string name = greenControlLabel(binding.green);
    if (binding.kind == SlotKind::FacilityFirst) name += " (characters 1-10)";
    if (binding.kind == SlotKind::FacilitySecond) name += " (characters 11-20)";
    return name;
}

}  // namespace quarvo
