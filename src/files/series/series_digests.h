#pragma once
// The digests a series journal keeps, worked out again from the files it
// names: the palette's (what a series packs from it) and a backup's (the
// file's bytes), so a report can tell a file changed since from one kept.

#include <filesystem>
#include <string>

#include "files/common/file_result.h"
#include "files/palette/palette_record.h"

namespace quarvo {

// Of the 59 records the green area packs after the palette is loaded, the
// installation date left out (a series stores the day's date).
std::string seriesPaletteDigest(const PaletteRecord& record);

// Of the backup file's bytes as they are now; `digest` is left alone when
// the file cannot be read.
FileResult backupFileDigest(const std::filesystem::path& backup, std::string& digest);

}  // namespace quarvo
