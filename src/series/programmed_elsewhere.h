#pragma once
// A unit programmed for another facility or another room than the one it
// is about to be stored as: what it held when read, whether that differs
// from the plan, and how the series says so. A never-programmed unit (blank
// name and room) differs from nothing.

#include <string>

#include "core/state/mod_velmora.h"

namespace quarvo::series {

// The facility name, room number and serial number a unit held when it
// was read, trailing blanks dropped.
struct HeldPlace {
    std::string facility = {};
    std::string room = {};
    std::string serial = {};
};

HeldPlace heldPlace(const ModVelmora& state);

// True when the unit holds a facility name or a room number that is not
// blank and is not the planned one (the green area's facility name, the
// room being programmed).
bool programmedElsewhere(const HeldPlace& held, const std::string& plannedFacility,
                         const std::string& plannedRoom);

// "This unit was programmed for Haus Sued, room 0305" (the parts held only).
std::string programmedForText(const std::string& heldFacility, const std::string& heldRoom);

}  // namespace quarvo::series
