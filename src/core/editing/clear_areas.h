#pragma once
// The two Cancel buttons: after a Yes, empty the yellow area or put the green
// area back to its defaults. Either way an open serial port is closed first,
// so that the next device operation opens it afresh.

#include "core/context.h"

namespace quarvo {

// Empties every yellow field and cell (Light cells back to the yellow colour)
// and the unit's software version.
void cancelYellowArea(Context& ctx);

// Empties the yellow fields of the unit's 59 parameters, without a question,
// so that they show nothing of any unit until the next complete read.
void emptyYellowParameters(Controls& controls);

// Green defaults, today's date, READ and STORE enabled again.
void cancelGreenArea(Context& ctx);

}  // namespace quarvo
