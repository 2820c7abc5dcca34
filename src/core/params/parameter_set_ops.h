#pragma once
// Moving the parameter set between the window and the shared state.

#include <optional>
#include <string>

#include "core/params/slot_table.h"
#include "core/params/unit_parameters.h"
#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

// The green area's values by name, exactly as its controls stand: texts and
// captions unpadded, the facility name whole, each date list's selected
// position as decimal text. The one place the green area is read for its values.
UnitParameters greenAreaParameters(const Controls& controls);

// Fills slots 1 to 59 from the green area (greenAreaParameters, cut into
// records by slotsFromParameters), each padded to 10 characters. Nothing is
// checked or cut beyond the facility name's two halves.
void PackNewValues(ModVelmora& state, const Controls& controls);

// Shows slots 1 to 59 in the yellow area, exactly as held (nothing trimmed).
// The date slots are decoded; a year or month value outside its list leaves
// the yellow text as it was.
void ShowDeviceValues(const ModVelmora& state, Controls& controls);

// The text a READ shows in the yellow control of `binding` for `slots`; none
// where it leaves the control as it was (a year or month no list holds, the
// facility name's second half, shown with the first).
std::optional<std::string> shownText(const SlotBinding& binding, const ParameterSet& slots);

}  // namespace quarvo
