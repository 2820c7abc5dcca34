/*
 * Builds the text table that `read` prints. Each line holds a slot number, a field name padded to
 * a fixed column and the slot's bytes quoted. Each name comes from the slot table's green control:
 * the palette's label for that control when one exists, otherwise the control's own id text. The
 * two facility halves are marked with their character ranges.
 */
#include "cli/field_table.h"

#include <cstddef>
#include <cstdio>

#include "core/params/slot_table.h"
#include "core/text/quoted_bytes.h"
#include "files/palette/palette_fields.h"

namespace quarvo::cli {

namespace {

// Shorter names are padded with blanks so the quoted values line up. Longer names are not cut and
// push their value to the right.
constexpr std::size_t kNameColumn = 40;

// A linear search over the palette fields, where the first field whose control matches gives the
// label.
std::string greenControlLabel(const ControlId& control) {
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        if (kPaletteFields[i].control == control) return paletteFieldLabel(i);
    }
    return control.str();
}

}  // namespace

std::string slotFieldName(int slot) {
    if (slot == kVersionSlot) return "unit software version";
    // Slots count from 1 while kSlotTable counts from 0, so slot 1 reads entry 0. Any slot other
    // than the version slot must lie within the table.
    const SlotBinding& binding = kSlotTable[static_cast<std::size_t>(slot - 1)];
    std::string name = greenControlLabel(binding.green);
    if (binding.kind == SlotKind::FacilityFirst) name += " (characters 1-10)";
    if (binding.kind == SlotKind::FacilitySecond) name += " (characters 11-20)";
    return name;
}

std::string fieldTable(const ParameterSet& slots) {
    std::string table;
    auto line = [&](int slot) {
        char number[8];
        // "%2d" right-aligns one-digit numbers under two-digit ones, as " 7  " and "59  ". The
        // 8-byte buffer fits up to five digits, the two blanks and the terminator.
        std::snprintf(number, sizeof number, "%2d  ", slot);
        std::string name = slotFieldName(slot);
        if (name.size() < kNameColumn) name.resize(kNameColumn, ' ');
        // ParameterSet is indexed by the slot number itself, unlike kSlotTable, so the version
        // slot's bytes come from its own index.
        table += number + name + "  " + quoteBytes(slots[static_cast<std::size_t>(slot)]) + "\n";
    };
    for (int slot = 1; slot <= kParameterSlots; ++slot) line(slot);
    // The version slot comes last, after slots 1 to kParameterSlots, whatever its number is.
    line(kVersionSlot);
    return table;
}

}  // namespace quarvo::cli
