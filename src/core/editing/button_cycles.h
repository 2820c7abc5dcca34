#pragma once
// Clicks on the green value buttons step their caption to the next value.
// A caption outside a cycle (one a palette file put there) is left alone.

#include "core/controls/control_id.h"
#include "core/platform/controls.h"

namespace quarvo {

// "" -> "Y" -> "N" -> "Y" ...
void cycleRedialOrSilent(Controls& controls, const ControlId& button);

// "" -> "W" -> "R" -> "B" -> "", the background changing with the caption
// (white, light red, light blue, back to the green area's colour).
void cycleLight(Controls& controls, const ControlId& button);

// "1" -> "2" -> ... -> "6" -> "1".
void cyclePrio(Controls& controls, const ControlId& button);

}  // namespace quarvo
