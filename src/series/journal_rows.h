#pragma once
// The rows a series writes into its journal: its plan as it starts, then a
// row for each unit tried (with what became of it in the installer's words)
// and for each room skipped after a failure.

#include <filesystem>
#include <string>

#include "files/common/file_result.h"
#include "files/series/room_list_file.h"
#include "files/series/room_outcome.h"
#include "files/series/series_journal.h"
#include "series/series_front_end.h"
#include "series/series_room.h"

namespace quarvo::series {

// A row for `entry`, now, as `setup` and `line` name the series.
JournalRow roomJournalRow(const SeriesSetup& setup, const LineUsed& line, const RoomEntry& entry,
                          const std::string& serial, const std::string& result,
                          const std::filesystem::path& backup, RoomOutcome outcome);

// Appends `row` to the series' journal; a dry run keeps none, and writes nothing.
FileResult keepJournalRow(const SeriesSetup& setup, const JournalRow& row);

// Every room of `list`, in order, with the serial number the list gives it,
// as the journal's plan; nothing when the journal holds this series' plan
// already (a resume) or in a dry run. On failure the journal stays as it was.
FileResult writeJournalPlan(const SeriesSetup& setup, const RoomList& list);

}  // namespace quarvo::series
