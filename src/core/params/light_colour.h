#pragma once
// The background that goes with a light letter on a Light button.

#include <optional>
#include <string_view>

#include "core/text/colour.h"

namespace quarvo {

// "W", "R" and "B" have colours of their own; any other text has none.
constexpr std::optional<ColourWord> lightColourFor(std::string_view letter) {
    if (letter == "W") return colour::kLightWhite;
    if (letter == "R") return colour::kLightRed;
    if (letter == "B") return colour::kLightBlue;
    return std::nullopt;
}

}  // namespace quarvo
