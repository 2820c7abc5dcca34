#pragma once
// Selects a date in the three green date drop-downs.

#include "core/platform/clock.h"
#include "core/platform/controls.h"

namespace quarvo {

// Year: "Year" (index 0) outside the year list, else the entry that reads it;
// month and day: the entry that reads them ("JAN" is 1, "1" is 1).
void applyDateRule(Controls& controls, CalendarDate today);

}  // namespace quarvo
