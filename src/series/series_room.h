#pragma once
// One room of a series: wait for its unit, READ it (a backup), refuse a unit
// already verified as another room of this run, put the room's number and
// the unit's own serial number (or the list's) into the green area, STORE
// with read-back and Verify, log and journal it.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/device/operation_outcome.h"
#include "files/series/room_list_file.h"
#include "files/series/room_outcome.h"
#include "files/series/series_journal.h"
#include "series/field_changes.h"
#include "series/programmed_elsewhere.h"
#include "series/series_front_end.h"

namespace quarvo::series {

enum class RoomEnd {
    Verified,      // stored and verified
    Failed,        // the unit or a file ended it: retry, skip or stop
    WrongUnit,     // the unit was verified as another room of this run: nothing stored
    Stopped,       // asked to stop while waiting
    PortUnusable,  // the port is there but cannot be used (said)
};

struct RoomRun {
    RoomEnd end = RoomEnd::Failed;
    OperationOutcome outcome;  // why it failed
    bool logFailed = false;    // verified, but the installation log was not written
};

// Why a room failed, as the installer is told: the system's text (which the
// journal keeps) and, for a unit left half-programmed, what that means.
std::string roomFailureText(const OperationOutcome& outcome);

struct SeriesSetup {
    SeriesIdentity identity;
    std::filesystem::path journal = kSeriesJournalFile;
    bool backups = true;  // false: no backup of what each unit held
    // Who programs the units, for the journal and the report.
    std::string installer;
    std::string company;
    // A change series: only these fields change in each unit, every other
    // is stored back as read. None: the green area (the palette) is stored.
    std::vector<FieldChange> changes;
    // With changes: read each unit and say what would change; nothing is
    // stored, journalled or kept.
    bool dryRun = false;
};

class SeriesRoom {
  public:
    SeriesRoom(SeriesFrontEnd& frontEnd, SeriesSetup setup)
        : frontEnd_(frontEnd), setup_(std::move(setup)) {}

    // Room `number` of `total` (`index` in the list): says which unit to
    // connect, waits for it, then programs it.
    RoomRun program(const RoomEntry& entry, std::size_t index, std::size_t total);

  private:
    RoomRun readAndStore(const RoomEntry& entry, std::size_t index);
    // A change series after the READ: the unit's values with the changes
    // into the green area, and `serial` the one they store; or the room's
    // end when nothing is to be stored (a dry run, a unit already right).
    std::optional<RoomRun> changeOnlyNamedFields(const RoomEntry& entry, std::size_t index,
                                                 const std::string& unitSerial,
                                                 const std::filesystem::path& backup,
                                                 std::string& serial);
    // A unit programmed for another facility or room: asked about unless the
    // installer took every such unit of this series. Why it was refused, or
    // empty when it is to be stored.
    std::string refusedAsProgrammedElsewhere(const RoomEntry& entry, std::size_t index);
    RoomRun fail(const RoomEntry& entry, std::size_t index, const OperationOutcome& outcome,
                 const std::string& serial, const std::filesystem::path& backup);
    void journal(const RoomEntry& entry, const std::string& serial, const std::string& result,
                 const std::filesystem::path& backup, RoomOutcome outcome);
    void progress(std::size_t index, RoomStage stage, const std::string& serial = {},
                  const std::string& reason = {});

    SeriesFrontEnd& frontEnd_;
    const SeriesSetup setup_;
    LineUsed line_;
    std::map<std::string, std::string> roomOfSerial_;  // verified in this run
    std::string changesCell_;          // the room's changes as its journal rows keep them
    std::size_t total_ = 0;            // rooms in the list
    HeldPlace held_;                   // what the unit in hand held when read, for its journal rows
    bool everyElsewhereUnit_ = false;  // units programmed elsewhere are stored without asking
};

}  // namespace quarvo::series
