#pragma once
// Text from other programs into the program's own bytes (Windows-1252, one
// byte a character, as the unit and the palette hold them).

#include <optional>
#include <string>
#include <string_view>

namespace quarvo {

// Byte that stands for a character with no Windows-1252 byte: a control
// character, so that every rule for storable text refuses it.
inline constexpr char kNoWindows1252Byte = '\x1A';

// Whether `text` is well-formed UTF-8 (plain ASCII is).
bool isUtf8(std::string_view text);

// Well-formed UTF-8 as Windows-1252 bytes; a character without one becomes
// kNoWindows1252Byte.
std::string utf8ToWindows1252(std::string_view text);

// UTF-16 text after its byte-order mark (a spreadsheet's "Unicode text") as
// Windows-1252 bytes; `bytes` starts with the mark. A character without a
// byte, or a broken surrogate pair, becomes kNoWindows1252Byte.
bool startsWithUtf16ByteOrderMark(std::string_view bytes);
std::string utf16ToWindows1252(std::string_view bytes);

// The first character of well-formed UTF-8 that has no Windows-1252 byte.
std::optional<char32_t> firstCharacterWithoutWindows1252Byte(std::string_view text);

// "U+2192": how a character is named where it cannot be shown.
std::string unicodeName(char32_t code);

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace quarvo
