#pragma once
// A palette written in UTF-8 (saved by a text editor, made by a script) into
// the program's own bytes, Windows-1252, as the unit shows them. A palette the
// window wrote is Windows-1252 already and is left as it is.

#include <cstddef>
#include <optional>

#include "files/palette/palette_record.h"

namespace quarvo {

struct UnshowableCharacter {
    std::size_t field = 0;  // 0-based
    char32_t character = 0;
};

// A record is taken as UTF-8 when it starts with a byte-order mark, or when
// every field is well-formed UTF-8 and one holds a byte above 127 (Windows-
// 1252 text with such a byte is hardly ever UTF-8 too). Its fields are then
// turned into Windows-1252. The first character that has no byte there is
// returned, and the record is then left as it was.
std::optional<UnshowableCharacter> decodeUtf8Palette(PaletteRecord& record);

}  // namespace quarvo
