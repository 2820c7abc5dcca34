#pragma once
// The digests a series journal keeps, worked out again from the files it
// names: the palette's (what a series packs from it) and a backup's (the
// file's bytes), so a report can tell a file changed since from one kept.

#include <filesystem>
#include <string>

#include "core/params/unit_parameters.h"
#include "files/common/file_result.h"
#include "files/palette/palette_record.h"

namespace quarvo {

// Of the 59 records a unit holds after the palette is stored, the
// installation date left out (a series stores the day's date). The palette's
// text encoding does not count: a UTF-8 record digests as the unit's bytes
// it stands for, so a series, its journal and its report agree.
std::string seriesPaletteDigest(const UnitParameters& parameters);
std::string seriesPaletteDigest(const PaletteRecord& record);

// Of the backup file's bytes as they are now; `digest` is left alone when
// the file cannot be read.
FileResult backupFileDigest(const std::filesystem::path& backup, std::string& digest);

}  // namespace quarvo
