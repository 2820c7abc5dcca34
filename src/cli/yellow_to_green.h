#pragma once
// Puts what the yellow area shows into the green area, so that the palette
// writer, which takes the green area, writes what was read from the unit.

#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"

namespace quarvo::cli {

// Every slot's yellow value into its green control, bytes unchanged; a Light
// button gets the background its letter has in the light cycle; the date
// lists select the positions the unit holds. The PC software version box is
// left as it is, as the window has it.
void CopyYellowToGreen(const ModVelmora& state, Controls& controls);

}  // namespace quarvo::cli
