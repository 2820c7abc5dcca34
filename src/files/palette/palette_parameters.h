#pragma once
// The unit's parameters as a palette record and back: the one conversion
// that backups, the comparison with a backup and the handover report share.

#include <array>
#include <optional>
#include <string>

#include "core/params/unit_parameters.h"
#include "core/text/colour.h"
#include "files/palette/palette_record.h"

namespace quarvo {

// Each input's light colour as a green area shows it, in the order of
// kInputs; none where it is the colour its letter has.
using LightColours = std::array<std::optional<ColourWord>, kInputs.size()>;

// The record READ from Palette would load after a read showed `parameters`:
// texts byte for byte, each light's colour from its letter unless `shown`
// gives one, a date position that is none (or no whole number) as 0,
// `pcSoftVersion` in its field.
PaletteRecord paletteRecordOf(const UnitParameters& parameters, const std::string& pcSoftVersion,
                              const LightColours& shown = {});

// What the green area would pack after the record was loaded into it with
// its date positions selected: texts byte for byte, a date field that is no
// position as 0. The colour and PC software version fields are no parameters.
UnitParameters parametersOfPaletteRecord(const PaletteRecord& record);

}  // namespace quarvo
