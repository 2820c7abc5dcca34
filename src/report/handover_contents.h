#pragma once
// What a handover report says, gathered from a series journal and the files
// its rows name (the palette, the backups), never from what a program
// remembers of the run. Standard C++ only; the PDF is drawn from this.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/params/unit_parameters.h"
#include "files/common/file_result.h"
#include "files/series/changed_fields.h"
#include "files/series/room_outcome.h"

namespace quarvo {

// What became of the backup a room's row names.
enum class BackupCheck {
    Matches,     // the file is there and its digest is the journal's
    NotChecked,  // the file is there; the journal (an older one) keeps no digest
    NoneNamed,   // the row names no backup
    Missing,     // the file named is not there
    Unreadable,  // the file is there but could not be read
    Changed,     // the file's digest is no longer the journal's
};

// Where a planned room stands at the journal's end.
enum class RoomStanding {
    Verified,    // its last unit was stored, read back and verified
    Failed,      // its last try failed
    Skipped,     // the installer went on after its last try failed
    Refused,     // its last unit was refused: the wrong unit, another version
    NotReached,  // planned, never tried
};

struct HandoverRoom {
    std::string room;
    std::string serial;
    std::string time;  // of the room's last row; empty when not reached
    bool verified = false;
    RoomStanding standing = RoomStanding::NotReached;
    RoomOutcome outcome = RoomOutcome::Failed;  // of its last try
    std::string result;  // the last try's own: "verified" or "failed: " and the system's text
    std::string backup;  // as the row names it
    BackupCheck backupCheck = BackupCheck::NoneNamed;
    // A change series: the fields its last try changed (or would have).
    std::vector<ChangedField> changes;
    bool changesUnreadable = false;  // the row's Changes cell is not as written
    std::string heldFacility;        // the facility name its last unit held when read
};

struct HandoverContents {
    std::filesystem::path journal;
    std::string firstTime;
    std::string lastTime;
    std::string paletteFile;    // as the journal names it
    std::string paletteDigest;  // as the journal keeps it
    // The palette as it is now, when it is the one the journal was written
    // for; otherwise why its values cannot be shown.
    std::optional<UnitParameters> programmed;
    std::string paletteProblem;
    // A change series: no palette, only the fields named changed in each
    // unit (each room's `changes`).
    bool changeSeries = false;
    std::vector<std::string> programs;  // every program version named, in order
    std::vector<std::string> ports;     // "COM1 (/dev/ttyUSB0, FTDI)", in order
    // "Name, Company", in order.
    std::vector<std::string> installers;
    std::string roomListDigest;
    // One per room: the planned rooms in the plan's order, then any other
    // room the journal holds, in the order first met.
    std::vector<HandoverRoom> rooms;
    bool hasPlan = false;  // false: an older journal, only the rooms it holds
    std::vector<std::size_t> incompleteLines;

    // The facility's name from the palette, blanks at its end dropped; empty
    // when the palette cannot be shown. A change series has no palette: the
    // names its units hold after it (what each held, or the name it changed
    // to), each once, joined by "; ".
    std::string facilityName() const;
};

struct HandoverRead {
    FileResult read = FileResult::done();  // failed: the journal is missing, unreadable or refused
    HandoverContents contents;
};

HandoverRead readHandoverContents(const std::filesystem::path& journal);

// A room that is not verified, or whose backup is not as kept.
bool isException(const HandoverRoom& room);

// How many rooms stand so.
std::size_t roomsStanding(const HandoverContents& contents, RoomStanding standing);

// "verified", "failed", "skipped", "refused", "not reached".
std::string standingText(RoomStanding standing);

// "missing", "changed since it was kept", ...: a backup's state as the report words it.
std::string backupCheckText(BackupCheck check);

}  // namespace quarvo
