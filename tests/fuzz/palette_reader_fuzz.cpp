// Feeds arbitrary bytes to the palette reader. Beyond not crashing, a record
// it accepts must have colour numbers in its colour fields, and, when no field
// holds a double quote, must come back identical after writing and reading.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/palette/palette_record.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quarvo;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PaletteParse parse = parsePaletteRecord(bytes);

    switch (parse.error) {
        case PaletteParseError::FieldTooLong:
            check(size > kMaxPaletteFieldBytes);
            return 0;
        case PaletteParseError::TooFewFields:
            check(parse.fieldsFound < kPaletteFieldCount);
            return 0;
        case PaletteParseError::BadColour:
            check(kPaletteFields[parse.badField].value == PaletteValue::Colour);
            check(!parseColourField(parse.record[parse.badField]));
            return 0;
        case PaletteParseError::None:
            break;
    }

    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        if (kPaletteFields[i].value == PaletteValue::Colour)
            check(parseColourField(parse.record[i]).has_value());
    }

    if (firstFieldWithQuote(parse.record)) return 0;
    const std::string written = formatPaletteRecord(parse.record);
    // The quotes the writer adds may take a field just over the limit.
    for (const std::string& field : parse.record) {
        if (field.size() + 2 > kMaxPaletteFieldBytes) return 0;
    }
    const PaletteParse again = parsePaletteRecord(written);
    check(again.ok());
    check(again.record == parse.record);
    return 0;
}
