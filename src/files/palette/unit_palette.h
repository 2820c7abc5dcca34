#pragma once
// What a unit holds, as a palette: the parameter set straight into a palette
// record, for backups, comparisons and `quarvo-cli read --to`.

#include <string>

#include "core/state/mod_velmora.h"
#include "files/palette/palette_record.h"

namespace quarvo {

// Slots 1 to 59 as a palette record, as READ from Palette would load them
// after a read showed them: `pcSoftVersion` fills the PC software version
// field; a date slot that is no list position gives position 0.
PaletteRecord unitPaletteRecord(const ModVelmora& state, const std::string& pcSoftVersion);

// The facility's room number and the unit's serial number as the unit holds
// them, trailing blanks dropped.
std::string unitRoomNumber(const ModVelmora& state);
std::string unitSerialNumber(const ModVelmora& state);
// The facility name the unit holds (its two halves), trailing blanks dropped.
std::string unitFacilityName(const ModVelmora& state);

}  // namespace quarvo
