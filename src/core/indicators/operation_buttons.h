#pragma once
// The enabling rule and indicator states that the device operations share:
// they disable the eight operation buttons as they begin, show which way data
// flows, and at their common end enable the buttons and rest the indicators.
// EXIT is never touched.

#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

void disableOperationButtons(Controls& controls);
void enableOperationButtons(Controls& controls);

// Both hands, both shapes and all sixteen chain boxes visible.
void showAllIndicators(Controls& controls);

// The read's flags false and the yellow hand home; every indicator visible.
// The green hand keeps its place: a read, or a store that never reached its
// transfer, did not move it.
void returnReadIndicatorsToRest(ModVelmora& state, Controls& controls);

// All four flags false; both hands home and visible; shapes and all sixteen
// chain boxes visible.
void returnIndicatorsToRest(ModVelmora& state, Controls& controls);

// Data coming from the unit: yellow hand and shape shown; green hand, green
// shape and the STORE chain hidden.
void showDataFromUnit(Controls& controls);

// Data going to the unit: green hand and shape and the STORE chain shown;
// yellow hand (back home) and shape and the READ chain hidden.
void showDataToUnit(Controls& controls);

}  // namespace quarvo
