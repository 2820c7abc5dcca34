#pragma once
// One tick of the 100 ms timer: moves the activity indicators whose flags are set.

#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

// In this order: green hand, STORE chain, yellow hand, READ chain. A hand
// stands still while its chain runs.
void timer1Tick(ModVelmora& state, Controls& controls);

}  // namespace quarvo
