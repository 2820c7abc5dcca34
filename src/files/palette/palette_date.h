#pragma once
// store --keep-date: the installation date lists select the positions the
// palette file holds. READ from Palette leaves them as they are (the window's
// installer picks the date), so a clone needs this extra step.

#include <filesystem>

#include "core/platform/controls.h"
#include "core/platform/dialogs.h"
#include "files/palette/palette_record.h"

namespace quarvo {

// True when each of the record's three date positions is an entry of its
// list; else says in a box which is not (naming `file`) and returns false.
bool paletteDateFits(const PaletteRecord& record, Dialogs& dialogs,
                     const std::filesystem::path& file);

// Reads the file's three date positions and selects them. A file that cannot
// be read, or a position outside its list, changes nothing and says why in
// a box; returns false then.
bool selectPaletteDate(Controls& controls, Dialogs& dialogs, const std::filesystem::path& file);

}  // namespace quarvo
