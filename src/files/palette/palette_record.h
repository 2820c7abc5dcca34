#pragma once
// The palette record as bytes: one line of 65 quoted fields and its reader.
// Pure functions, no file and no window, so that the reader can be fed any
// bytes (tests, fuzzing) and every failure comes back as a value.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/colour.h"
#include "files/common/byte_source.h"
#include "files/palette/palette_fields.h"

namespace quarvo {

using PaletteRecord = std::array<std::string, kPaletteFieldCount>;

// A palette field is a few dozen bytes. One that takes more of the file than
// this (blanks before it, its text, what follows its closing quote) is not a palette's, and reading
// stops there: a file without separators cannot fill the memory.
inline constexpr std::size_t kMaxPaletteFieldBytes = 64 * 1024;

// Every field in double quotes, comma-separated, CR LF after the last one.
// Texts are written byte for byte, line breaks included, with no escaping.
std::string formatPaletteRecord(const PaletteRecord& record);

// The first field (0-based) whose text holds a double quote. Such a text
// cannot be written: the reader would cut it there and shift later fields.
std::optional<std::size_t> firstFieldWithQuote(const PaletteRecord& record);

// A colour field: a decimal whole number that is a colour word (0 to 0xFFFFFF),
// blanks around it allowed.
std::optional<ColourWord> parseColourField(std::string_view text);

enum class PaletteParseError {
    None,
    FieldTooLong,  // a field takes more than kMaxPaletteFieldBytes; badField says which
    TooFewFields,  // the bytes end before field 65; fieldsFound says how many there were
    BadColour,     // a colour field is not a colour number; badField says which
};

struct PaletteParse {
    PaletteParseError error = PaletteParseError::None;
    std::size_t fieldsFound = 0;
    std::size_t badField = 0;  // 0-based
    PaletteRecord record{};

    bool ok() const { return error == PaletteParseError::None; }
};

// Reads the first 65 fields. For each: blanks, CRs and LFs before it are
// skipped; a field opening with a double quote runs to the next double quote,
// commas and line breaks included, and whatever follows up to the next comma
// or line end is dropped; any other field runs to the next comma, CR or LF.
// The delimiter is consumed. The source is read no further than field 65's
// delimiter: whatever follows is ignored, however large. The colour fields
// must be colour numbers.
PaletteParse parsePaletteRecord(ByteSource& source);
PaletteParse parsePaletteRecord(std::string_view bytes);

}  // namespace quarvo
