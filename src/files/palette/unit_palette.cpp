#include "files/palette/unit_palette.h"

#include <charconv>

#include "core/params/light_colour.h"
#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
#include "core/platform/control_table.h"
#include "core/text/colour.h"
#include "core/text/text_rules.h"
#include "files/palette/palette_operations.h"

namespace quarvo {

namespace {

// A date record as a list position (the unit pads it with blanks); none
// when it is no whole number, so the list keeps its selection.
std::optional<int> listPosition(const std::string& record) {
    const std::string digits(trimTrailingBlanks(record));
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc{} || stop != end || value < 0) return std::nullopt;
    return value;
}

}  // namespace

void CopyYellowToGreen(const ModVelmora& state, Controls& controls) {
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
                if (const auto position = listPosition(state.Slots[binding.slot]))
                    controls.setIndex(binding.green, *position);
                break;
            case SlotKind::FacilitySecond:
                break;
        }
    }
}

PaletteRecord UnitPaletteRecord(const ModVelmora& state, const std::string& pcSoftVersion) {
    ControlTable window;
    window.setText(ctl::TxtPCSoftVersion, pcSoftVersion);
    for (const ControlId& list : {ctl::ComboNewYear, ctl::ComboNewMonth, ctl::ComboNewDate})
        window.setIndex(list, 0);
    ShowDeviceValues(state, window);
    CopyYellowToGreen(state, window);
    return PaletteRecordOf(window);
}

namespace {

std::string slotOf(const ModVelmora& state, const ControlId& green) {
    for (const SlotBinding& binding : kSlotTable)
        if (binding.green == green)
            return std::string(trimTrailingBlanks(state.Slots[binding.slot]));
    return {};
}

}  // namespace

std::string UnitRoomNumber(const ModVelmora& state) {
    return slotOf(state, ctl::TxtNewRoomNr);
}

std::string UnitSerialNumber(const ModVelmora& state) {
    return slotOf(state, ctl::TxtNewSerialNr);
}

}  // namespace quarvo
