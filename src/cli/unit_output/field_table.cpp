/*
 * Builds the text `read` prints: for slots 1 to kParameterSlots and then kVersionSlot, one line of
 * the slot number right-aligned in two places, the field name and the quoted record.
 */
#include "cli/unit_output/field_table.h"

#include <cstddef>
#include <cstdio>

#include "core/params/slot_table.h"
#include "core/text/quoted_bytes.h"

namespace quarvo::cli {

namespace {

constexpr std::size_t kNameColumn = 40;

}  // namespace

std::string fieldTable(const ParameterSet& slots) {
    std::string table;
    auto line = [&](int slot) {
        char number[8];
        std::snprintf(number, sizeof number, "%2d  ", slot);
        std::string name = slotFieldName(slot);
        // Pads to 40 characters so the records line up; longer names are kept whole.
        if (name.size() < kNameColumn) name.resize(kNameColumn, ' ');
        table += number + name + "  " + quoteBytes(slots[static_cast<std::size_t>(slot)]) + "\n";
    };
    for (int slot = 1; slot <= kParameterSlots; ++slot) line(slot);
    line(kVersionSlot);
    return table;
}

}  // namespace quarvo::cli
