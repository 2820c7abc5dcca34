#pragma once
// Controls of the main window that the system's operations never address:
// the window's own additions, found by objectName like every other control.

#include "core/controls/control_id.h"

namespace quarvo::ui::ctl_ui {

// Opens the History window (under COM Select).
inline constexpr ControlId CmdHistory{"CmdHistory"};

// Opens the Facility window: a series of rooms, one unit each (beside History).
inline constexpr ControlId CmdFacility{"CmdFacility"};

}  // namespace quarvo::ui::ctl_ui
