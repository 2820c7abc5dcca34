#pragma once
// What a series programs, as its journal records it: the palette (its name
// and a digest of the records it packs to) and a digest of the room list.

#include <filesystem>
#include <string>
#include <vector>

#include "files/series/series_journal.h"
#include "series/field_changes.h"
#include "series/room_list.h"

namespace quarvo::series {

// The palette's digest is worked out from the file, as the handover report
// works it out again (its text encoding does not count). The installation
// date is left out of it: a series stores the day's date, so the same
// palette is the same on another day. A file that cannot be read as a
// palette gives an empty digest, which no journal row matches.
SeriesIdentity identityOfSeries(const std::filesystem::path& paletteFile, const RoomList& rooms);

// A change series: named by its changes ("changes: Menu phone number=0455"),
// with a digest of them in the palette's place, so that a journal goes on
// only with the same changes.
SeriesIdentity identityOfChangeSeries(const std::vector<FieldChange>& changes,
                                      const RoomList& rooms);

}  // namespace quarvo::series
