#pragma once
// READ from Device: the CmdReadDevice click, also run by the store after its
// transfer. Checks the unit's software version unless VersionChecked says a
// store has just done so, fetches the 59 parameter records into slots 1 to 59,
// shows them in the yellow area and closes the port. Every path, success
// included, ends with the buttons enabled and the indicators at rest; a line
// lost on the way is then said in a box of its own.

#include "core/context.h"

namespace quarvo {

void ReadFromDevice(Context& ctx);

}  // namespace quarvo
