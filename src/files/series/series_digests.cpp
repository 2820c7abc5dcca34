/*
 * Works out the digests a series journal compares. One covers a palette's slot values with the
 * date slots blanked; the other covers a backup file's raw bytes.
 */
#include "files/series/series_digests.h"

#include <vector>

#include "core/params/slot_table.h"
#include "files/common/content_digest.h"
#include "files/common/whole_file.h"
#include "files/palette/palette_file_parameters.h"
#include "files/palette/palette_parameters.h"

namespace quarvo {

std::string seriesPaletteDigest(const UnitParameters& parameters) {
    const ParameterSet slots = slotsFromParameters(parameters);
    std::vector<std::string> records;
    // Adds one record per slot table entry, in table order. The year, month and day slots go in as
    // empty strings, so a series run on another day gives the same digest.
    for (const SlotBinding& binding : kSlotTable) {
        const bool date = binding.kind == SlotKind::Year || binding.kind == SlotKind::Month ||
                          binding.kind == SlotKind::Day;
        records.push_back(date ? std::string() : slots[static_cast<std::size_t>(binding.slot)]);
    }
    return contentDigest(records);
}

std::string seriesPaletteDigest(const PaletteRecord& record) {
    // A record with a character the unit lacks is never stored; its bytes
    // as they stand still tell it apart from every other palette.
    const PaletteFileParameters read = paletteParametersOfRecord(record);
    // When the record cannot be read as the unit's parameters, parametersOfPaletteRecord gives the
    // record as it stands instead.
    return seriesPaletteDigest(read.read.ok() ? read.parameters
                                              : parametersOfPaletteRecord(record));
}

FileResult backupFileDigest(const std::filesystem::path& backup, std::string& digest) {
    std::string bytes;
    if (FileResult read = readWholeFile(backup, bytes); !read.ok()) return read;
    // The whole file counts as a single record.
    digest = contentDigest({bytes});
    return FileResult::done();
}

}  // namespace quarvo
