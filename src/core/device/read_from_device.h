#pragma once
// READ from Device: the CmdReadDevice click, also run by the store after its
// transfer. Checks the unit's software version unless VersionChecked says a
// store has just done so, fetches the 59 parameter records into slots 1 to 59,
// shows them in the yellow area and closes the port. Every path, success
// included, ends with the buttons enabled and the indicators at rest; a line
// lost on the way is then said in a box of its own.
//
// Returns Done when the 59 records came and were shown; else Failed with the
// cause and the box that said it (none for a port found closed).

#include "core/context.h"
#include "core/device/operation_outcome.h"

namespace quarvo {

OperationOutcome ReadFromDevice(Context& ctx);

}  // namespace quarvo
