#pragma once
// What the green input rows hold at start-up and after Cancel Green Area:
// redial Y and Y, silent N, priority 6, the other cells empty, on the green
// area's background.

#include <array>
#include <string_view>

#include "core/controls/control_id.h"
#include "core/text/colour.h"

namespace quarvo::green_row {

struct CellDefault {
    RowField field;
    std::string_view text;
};

inline constexpr std::array<CellDefault, 4> kCellDefaults{{
    {RowField::Redial1, "Y"},
    {RowField::Redial2, "Y"},
    {RowField::Silent, "N"},
    {RowField::Prio, "6"},
}};

inline constexpr ColourWord kBackground = colour::kGreenArea;

// The text a green row cell starts with ("" for the cells that start empty).
constexpr std::string_view defaultText(RowField field) {
    for (const CellDefault& cell : kCellDefaults)
        if (cell.field == field) return cell.text;
    return {};
}

}  // namespace quarvo::green_row
