/*
 * Builds the identity a series journal is matched against. A palette series gets the palette
 * file's UTF-8 path, a digest of its parameters and a digest of the room list. A change series
 * puts a description and a digest of its changes in the palette's place, with the same room-list
 * digest.
 */
#include "series/series_identity.h"

#include <vector>

#include "files/common/content_digest.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_file_parameters.h"
#include "files/series/series_digests.h"

namespace quarvo::series {

namespace {

// Flattens the list into room, serial, room, serial… before digesting, so both the order of the
// rooms and every serial change the digest.
std::string roomListDigest(const RoomList& rooms) {
    std::vector<std::string> list;
    for (const RoomEntry& entry : rooms.rooms) {
        list.push_back(entry.room);
        list.push_back(entry.serial);
    }
    return contentDigest(list);
}

}  // namespace

SeriesIdentity identityOfSeries(const std::filesystem::path& paletteFile, const RoomList& rooms) {
    const PaletteFileParameters palette = readPaletteFileParameters(paletteFile);
    return {utf8FromPath(paletteFile),
            palette.read.ok() ? seriesPaletteDigest(palette.parameters) : std::string(),
            roomListDigest(rooms)};
}

SeriesIdentity identityOfChangeSeries(const std::vector<FieldChange>& changes,
                                      const RoomList& rooms) {
    return {changesDescription(changes), changesDigest(changes), roomListDigest(rooms)};
}

}  // namespace quarvo::series
