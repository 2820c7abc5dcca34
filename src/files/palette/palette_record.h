#pragma once
// The palette record as bytes: one line of 65 quoted fields and its reader.
// Pure functions, no file and no window, so that the reader can be fed any
// bytes (tests, fuzzing) and every failure comes back as a value.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "palette/palette_fields.h"
#include "text/colour.h"

namespace quarvo {

using PaletteRecord = std::array<std::string, kPaletteFieldCount>;

// A palette is about 1 KiB; anything past this is not one.
inline constexpr std::size_t kMaxPaletteBytes = 64 * 1024;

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
    TooLarge,      // more than kMaxPaletteBytes
    TooFewFields,  // the bytes end before field 65; fieldsFound says how many there were
    BadColour,     // a colour field is not a colour number; badField says which (0-based)
};

struct PaletteParse {
    PaletteParseError error = PaletteParseError::None;
    std::size_t fieldsFound = 0;
    std::size_t badField = 0;
    PaletteRecord record{};

    bool ok() const { return error == PaletteParseError::None; }
};

// Reads the first 65 fields. For each: blanks, CRs and LFs before it are
// skipped; a field opening with a double quote runs to the next double quote,
// commas and line breaks included, and whatever follows up to the next comma
// or line end is dropped; any other field runs to the next comma, CR or LF.
// The delimiter is consumed. Bytes after field 65 are ignored. The colour
// fields must be colour numbers.
PaletteParse parsePaletteRecord(std::string_view bytes);

}  // namespace quarvo
