#pragma once
// What a unit holds, as a palette: the yellow area put into the green area
// (which the palette writer takes), or the parameter set straight into a
// palette record, for backups and comparisons.

#include <string>

#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"
#include "files/palette/palette_record.h"

namespace quarvo {

// Every slot's yellow value into its green control, bytes unchanged; a Light
// button gets the background its letter has in the light cycle; the date
// lists select the positions the unit holds. The PC software version box is
// left as it is, as the window has it.
void copyYellowToGreen(const ModVelmora& state, Controls& controls);

// Slots 1 to 59 as a palette record, as READ from Palette would load them
// after a read showed them: `pcSoftVersion` fills the PC software version
// field; a date slot that is no list position gives position 0.
PaletteRecord unitPaletteRecord(const ModVelmora& state, const std::string& pcSoftVersion);

// The facility's room number and the unit's serial number as the unit holds
// them, trailing blanks dropped.
std::string unitRoomNumber(const ModVelmora& state);
std::string unitSerialNumber(const ModVelmora& state);

}  // namespace quarvo
