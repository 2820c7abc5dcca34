#pragma once
// The two Cancel buttons: after a Yes, empty the yellow area or put the green
// area back to its defaults. Either way an open serial port is closed first,
// so that the next device operation opens it afresh.

#include "context.h"

namespace quarvo {

// Empties every yellow field and cell (Light cells back to the yellow colour).
void CancelYellowArea(Context& ctx);

// Green defaults, today's date, READ and STORE enabled again.
void CancelGreenArea(Context& ctx);

}  // namespace quarvo
