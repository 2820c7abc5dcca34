#pragma once
// A unit's values into the green area, so that STORE packs them back byte
// for byte: texts and captions as held, each light's colour from its
// letter, the date drop-downs at the positions held.

#include <string>

#include "core/params/unit_parameters.h"
#include "core/platform/controls.h"

namespace quarvo::series {

// Empty when done; else why the values cannot be stored back as they are
// (a date that is no entry of its drop-down), and the green area is left
// as it was.
std::string putUnitIntoGreenArea(Controls& controls, const UnitParameters& values);

}  // namespace quarvo::series
