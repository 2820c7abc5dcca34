#pragma once
// What a series in the Facility window would do, worked out before Start
// without touching the window or a unit: the rooms, where their serial
// numbers come from, the palette's name and digest, the journal's place and
// what a resume would skip, or every reason it cannot start.

#include <filesystem>
#include <string>
#include <vector>

#include "files/series/room_list_file.h"
#include "files/series/series_journal.h"
#include "series/field_changes.h"
#include "series/series_journal_start.h"
#include "series/series_preparation.h"

namespace quarvo::ui {

struct FacilityPlan {
    std::vector<std::string> errors;  // each on a line of its own; none: it can start
    RoomList rooms;
    SeriesIdentity identity;
    std::filesystem::path journal;
    series::JournalStart journalStart;         // as a resume would find it
    std::string facilityName;                  // as the palette names it (Windows-1252)
    std::vector<series::FieldChange> changes;  // a change series: these instead of a palette

    bool canStart() const { return errors.empty(); }
    // The plan in lines of text (UTF-8), as the window shows it.
    std::string text() const;
};

FacilityPlan makeFacilityPlan(const std::filesystem::path& palette, const std::string& rooms,
                              const std::filesystem::path& journal);

// The rooms typed or the room list file named, into `plan`, or why they cannot be.
void planRooms(FacilityPlan& plan, const std::string& rooms);

// The series of `request` as it would start over the rooms planned, worked
// out as the start itself does it (a palette into a scratch green area):
// what it is known by in the journal and what a resume would find, or why
// it cannot start.
void planStart(FacilityPlan& plan, series::SeriesRequest request);

}  // namespace quarvo::ui
