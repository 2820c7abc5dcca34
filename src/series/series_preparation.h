#pragma once
// The start of a series, once for quarvo-cli, the Facility window and its
// plan: the palette into the green area (or the changes of a change series),
// what the journal will know the series by, and where the backups go.
// Nothing is said here but the palette's own boxes: a refusal comes back
// with its data for the front end to word.

#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/controls.h"
#include "core/platform/dialogs.h"
#include "files/palette/palette_operations.h"
#include "series/field_changes.h"
#include "series/room_list.h"
#include "series/series_journal_start.h"
#include "series/series_room.h"

namespace quarvo::series {

// What the installer asked for.
struct SeriesRequest {
    std::filesystem::path palette;     // a palette series: stored into each unit
    std::vector<FieldChange> changes;  // or a change series: only these fields
    bool keepBackups = true;
    bool dryRun = false;  // a change series that stores nothing
    std::filesystem::path journal = kSeriesJournalFile;
};

enum class PreparationRefusal {
    None,
    PaletteRefused,       // said in the palette's own boxes
    BackupsCannotBeKept,  // `backups` says where and why
};

struct SeriesPreparation {
    SeriesSetup setup;  // identity, changes, backups, journal; the front end adds the installer
    PreparationRefusal refusal = PreparationRefusal::None;
    OperationOutcome paletteLoaded;  // how READ from Palette ended
    BackupsPlace backups;
    bool ready() const { return refusal == PreparationRefusal::None; }
};

// A palette series loads the palette into `green` as READ from Palette
// does, its question taken as answered (the installer named the file) and
// its boxes shown through `dialogs`; a change series leaves `green` alone.
SeriesPreparation prepareSeries(const SeriesRequest& request, const RoomList& rooms,
                                Controls& green, Dialogs& dialogs, RuleBreaks ruleBreaks);

// "The backups of the units cannot be kept in FOLDER: WHY. Nothing was
// programmed."
std::string backupsRefusalText(const BackupsPlace& backups);

}  // namespace quarvo::series
