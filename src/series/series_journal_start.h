#pragma once
// The series journal at the start of a series: whether it was written for
// this palette and room list, which rooms it has as verified, whether it can
// be written at all, and a restart's fresh start. Nothing is said here: each
// front end words the verdict in its own terms.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "files/series/series_journal.h"

namespace quarvo::series {

// What the installer chose for a journal that already holds rooms.
enum class JournalChoice {
    None,     // neither: a journal holding rooms stops the series
    Resume,   // skip the rooms its last rows say verified
    Restart,  // keep it under a new name and start afresh
};

enum class JournalVerdict {
    Start,        // the series may start
    HoldsRooms,   // it holds rooms of this series, and no choice was made
    OtherSeries,  // written for another palette or room list (`reason`)
    Unreadable,   // it exists but cannot be read (`reason`)
    NotSetAside,  // a restart could not keep it under a new name (`reason`)
    NotWritable,  // no row could be written to it (`reason`)
};

struct JournalStart {
    JournalVerdict verdict = JournalVerdict::Start;
    std::string reason;
    std::set<std::string> verifiedRooms;       // the rooms its last rows say verified
    std::set<std::string> roomsHeld;           // every room it has a row for
    std::filesystem::path keptAs;              // Restart: where the earlier journal is kept
    bool nothingToResume = false;              // Resume asked, but there is no journal
    std::vector<std::size_t> incompleteLines;  // rows cut short: not counted
};

// What a start with `choice` would find, without changing anything.
JournalStart lookAtJournal(const std::filesystem::path& journal, const SeriesIdentity& identity,
                           JournalChoice choice);

// As lookAtJournal, then a restart sets the earlier journal aside, and the
// journal's folder is tried for writing: a series never runs without it.
JournalStart startJournal(const std::filesystem::path& journal, const SeriesIdentity& identity,
                          JournalChoice choice);

// Whether a file can be made in `folder` (made when missing): written and
// removed again. Empty when it can, else why not.
std::string folderWriteProblem(const std::filesystem::path& folder);

// Where a series keeps what each unit held before it is overwritten, and
// why it cannot (empty when it can): a series does not start without it.
struct BackupsPlace {
    std::filesystem::path folder;
    std::string problem;
};
BackupsPlace backupsPlace();

}  // namespace quarvo::series
