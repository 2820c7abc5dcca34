/*
 * Turns a palette file, or a record already parsed, into the unit's parameters, after first
 * converting UTF-8 text into the unit's bytes. For a file, a read error or a non-palette fails
 * before any decoding. A character the unit lacks fails the decoding, and the parameters are then
 * left at their defaults.
 */
#include "files/palette/palette_file_parameters.h"

#include <string>

#include "files/common/file_byte_source.h"
#include "files/palette/palette_parameters.h"
#include "files/palette/palette_text.h"

namespace quarvo {

PaletteFileParameters paletteParametersOfRecord(const PaletteRecord& record) {
    PaletteFileParameters result;
    result.record = record;
    // Decoding works in place on result.record, so the returned record holds the unit's bytes. The
    // field number in the reason is 1-based.
    if (const auto missing = decodeUtf8Palette(result.record)) {
        result.read = FileResult::failed("holds in field " + std::to_string(missing->field + 1) +
                                         " a character the unit's character set does not have");
        return result;
    }
    result.parameters = parametersOfPaletteRecord(result.record);
    return result;
}

PaletteFileParameters readPaletteFileParameters(const std::filesystem::path& file) {
    FileByteSource source(file);
    const PaletteParse parse = parsePaletteRecord(source);
    PaletteFileParameters result;
    if (!source.result().ok()) {
        result.read = FileResult::failed("could not be read: " + source.result().reason());
        return result;
    }
    if (!parse.ok()) {
        result.read = FileResult::failed("is no palette");
        return result;
    }
    return paletteParametersOfRecord(parse.record);
}

}  // namespace quarvo
