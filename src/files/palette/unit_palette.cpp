/*
 * Reads what a unit holds straight from its slot strings. The whole set goes through
 * parametersFromSlots into the shared palette conversion. A single text is taken from the slot
 * bound to its green control, with trailing padding dropped.
 */
#include "files/palette/unit_palette.h"

#include "core/params/slot_table.h"
#include "core/params/unit_parameters.h"
#include "core/text/text_rules.h"
#include "files/palette/palette_parameters.h"

namespace quarvo {

namespace {

// One slot as the unit holds it, without the blanks that pad it.
std::string heldText(const ModVelmora& state, ControlId green) {
    return std::string(trimTrailingBlanks(state.Slots[slotOfGreen(green)]));
}

}  // namespace

PaletteRecord unitPaletteRecord(const ModVelmora& state, const std::string& pcSoftVersion) {
    return paletteRecordOf(parametersFromSlots(state.Slots), pcSoftVersion);
}

std::string unitRoomNumber(const ModVelmora& state) {
    return heldText(state, ctl::TxtNewRoomNr);
}

std::string unitSerialNumber(const ModVelmora& state) {
    return heldText(state, ctl::TxtNewSerialNr);
}

std::string unitFacilityName(const ModVelmora& state) {
    const int first = slotOfGreen(ctl::TxtNewFacilityName);
    // The facility name spans two consecutive slots; joining them before trimming keeps blanks at
    // the end of the first half when the second half has text, and drops only the padding at the
    // very end.
    return std::string(trimTrailingBlanks(state.Slots[first] + state.Slots[first + 1]));
}

}  // namespace quarvo
