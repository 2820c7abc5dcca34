#include "files/palette/unit_palette.h"

#include "core/params/light_colour.h"
#include "core/params/slot_table.h"
#include "core/params/unit_parameters.h"
#include "core/state/date_lists.h"
#include "core/text/colour.h"
#include "core/text/text_rules.h"
#include "files/palette/palette_parameters.h"

namespace quarvo {

void copyYellowToGreen(const ModVelmora& state, Controls& controls) {
    for (const SlotBinding& binding : kSlotTable) {
        switch (binding.kind) {
            case SlotKind::Text:
            case SlotKind::FacilityFirst:  // the yellow box shows both halves
                controls.setText(binding.green, controls.text(binding.yellow));
                break;
            case SlotKind::LightCaption: {
                const std::string letter = controls.text(binding.yellow);
                controls.setText(binding.green, letter);
                controls.setBackground(
                    binding.green,
                    lightColourFor(trimTrailingBlanks(letter)).value_or(colour::kGreenArea));
                break;
            }
            case SlotKind::Year:
            case SlotKind::Month:
            case SlotKind::Day:
                if (const auto position = date_lists::parsePosition(state.Slots[binding.slot]))
                    controls.setIndex(binding.green, *position);
                break;
            case SlotKind::FacilitySecond:
                break;
        }
    }
}

PaletteRecord unitPaletteRecord(const ModVelmora& state, const std::string& pcSoftVersion) {
    return paletteRecordOf(parametersFromSlots(state.Slots), pcSoftVersion);
}

std::string unitRoomNumber(const ModVelmora& state) {
    return std::string(trimTrailingBlanks(parametersFromSlots(state.Slots).roomNumber));
}

std::string unitSerialNumber(const ModVelmora& state) {
    return std::string(trimTrailingBlanks(parametersFromSlots(state.Slots).serialNumber));
}

}  // namespace quarvo
