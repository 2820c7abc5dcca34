#pragma once
// One room of a series: wait for its unit, READ it (a backup), refuse a unit
// already verified as another room of this run, put the room's number and
// the unit's own serial number (or the list's) into the green area, STORE
// with read-back and Verify, log and journal it.

#include <map>
#include <string>

#include "cli/command_line.h"
#include "cli/device_session.h"
#include "cli/room_list.h"
#include "cli/unit_presence.h"
#include "core/device/operation_outcome.h"
#include "files/series/series_journal.h"

namespace quarvo::cli {

enum class RoomEnd {
    Verified,      // stored and verified
    Failed,        // the unit or a file ended it: retry, skip or stop
    WrongUnit,     // the unit was verified as another room of this run: nothing stored
    Stopped,       // Ctrl+C or the end of the input while waiting
    PortUnusable,  // the port is there but cannot be used (said)
};

struct RoomRun {
    RoomEnd end = RoomEnd::Failed;
    OperationOutcome outcome;  // why it failed
    bool logFailed = false;    // verified, but the installation log was not written
};

class SeriesRoom {
  public:
    SeriesRoom(const CommandLine& command, DeviceSession& session, SeriesIdentity identity)
        : command_(command), session_(session), identity_(std::move(identity)) {}

    // Room `number` of `total`: says which unit to connect, waits for it
    // (Enter, or with --auto a unit that answers), then programs it.
    RoomRun program(const RoomEntry& entry, std::size_t number, std::size_t total);

    // Retry, skip or stop ('r', 's', 't'), asked on the terminal; without
    // one the series stops.
    char askAfterFailure(const RoomEntry& entry, const OperationOutcome& outcome);

  private:
    Presence waitForConnection();
    RoomRun readAndStore(const RoomEntry& entry);
    RoomRun fail(const RoomEntry& entry, const OperationOutcome& outcome, const std::string& serial,
                 const std::string& backup);
    void journal(const RoomEntry& entry, const std::string& serial, const std::string& result,
                 const std::string& backup);

    const CommandLine& command_;
    DeviceSession& session_;
    const SeriesIdentity identity_;
    std::map<std::string, std::string> roomOfSerial_;  // verified in this run
};

}  // namespace quarvo::cli
