#pragma once
// How boxes, palette messages and the handover report name an input row.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/controls/control_id.h"

namespace quarvo {

// "RED button" .. "RF3 sensor", in the order of kInputs.
inline constexpr std::array<std::string_view, kInputs.size()> kInputLabels{
    "RED button", "BED button", "WIRED button", "RF1 pendant", "RF2 wall-mount", "RF3 sensor"};

constexpr std::string_view inputLabel(Input input) {
    return kInputLabels[static_cast<std::size_t>(input)];
}

}  // namespace quarvo
