#pragma once
// Colour words: 0x00BBGGRR, red in the lowest byte. Texts give colours as
// #RRGGBB; colourWord() turns one into the other.

#include <cstdint>

namespace quarvo {

using ColourWord = std::uint32_t;

constexpr ColourWord colourWord(std::uint32_t rrggbb) {
    return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}
constexpr std::uint32_t rgbOf(ColourWord word) {
    return colourWord(word);
}  // the swap is its own inverse

namespace colour {
inline constexpr ColourWord kYellowArea = colourWord(0xFFFFC0);  // 0x00C0FFFF
inline constexpr ColourWord kGreenArea = colourWord(0xC0FFC0);   // 0x00C0FFC0, 12648384
inline constexpr ColourWord kLightWhite = colourWord(0xFFFFFF);  // 16777215
inline constexpr ColourWord kLightRed = colourWord(0xFF8080);    // 0x008080FF, 8421631
inline constexpr ColourWord kLightBlue = colourWord(0x8080FF);   // 0x00FF8080, 16744576
static_assert(kLightRed == 8421631 && kLightBlue == 16744576 && kGreenArea == 12648384);
}  // namespace colour

}  // namespace quarvo
