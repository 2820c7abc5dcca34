#pragma once
// What a series programs, as its journal records it: the palette (its name
// and a digest of the records it packs to) and a digest of the room list.

#include <filesystem>
#include <string>

#include "core/platform/controls.h"
#include "files/series/series_journal.h"
#include "series/room_list.h"

namespace quarvo::series {

// `green`: the green area with the palette loaded. The installation date is
// left out of the palette's digest: a series stores the day's date, so the
// same palette is the same on another day.
SeriesIdentity identityOfSeries(const std::filesystem::path& paletteFile, const Controls& green,
                                const RoomList& rooms);

}  // namespace quarvo::series
