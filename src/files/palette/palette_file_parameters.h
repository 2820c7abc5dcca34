#pragma once
// A palette file as the unit's parameters: the one way from a file on disk
// (UTF-8, with or without a byte-order mark, or the unit's own Windows-1252)
// to what a unit would hold after it was stored. The series' digest, its
// journal and the handover report all go through it, so they agree on what
// a palette is whatever its text encoding.

#include <filesystem>

#include "core/params/unit_parameters.h"
#include "files/common/file_result.h"
#include "files/palette/palette_record.h"

namespace quarvo {

struct PaletteFileParameters {
    // Failed: the file could not be read, is no palette, or holds a
    // character the unit's character set lacks; `reason` says which, worded
    // to follow "the palette file".
    FileResult read = FileResult::done();
    PaletteRecord record{};     // in the unit's bytes
    UnitParameters parameters;  // in the unit's bytes
};

PaletteFileParameters readPaletteFileParameters(const std::filesystem::path& file);

// The same for a record already read: a UTF-8 record is turned into the
// unit's bytes first. Failed only for a character the unit lacks.
PaletteFileParameters paletteParametersOfRecord(const PaletteRecord& record);

}  // namespace quarvo
