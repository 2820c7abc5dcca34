#pragma once
// What the main window does once as it loads, before it first shows.
// The window starts its 100 ms timer itself.

#include "core/platform/clock.h"
#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

// Port 1, the date drop-downs at their first entry, the green Silent, Redial
// and Prio buttons at "N", "Y" and "6", then today's date in the drop-downs.
void runStartUpSequence(ModVelmora& state, Controls& controls, const Clock& clock);

}  // namespace quarvo
