#pragma once
// One room of a series: wait for its unit, READ it (a backup), put the room's
// number and the unit's own serial number (or the list's) into the green
// area, STORE with read-back and Verify, log and journal it.

#include <string>

#include "cli/command_line.h"
#include "cli/device_session.h"
#include "cli/room_list.h"
#include "core/device/operation_outcome.h"
#include "files/series/series_journal.h"

namespace quarvo::cli {

enum class RoomEnd { Verified, Failed, Stopped };

struct RoomRun {
    RoomEnd end = RoomEnd::Failed;
    OperationOutcome outcome;  // why it failed
};

class SeriesRoom {
  public:
    SeriesRoom(const CommandLine& command, DeviceSession& session)
        : command_(command), session_(session) {}

    // Room `number` of `total`: says which unit to connect, waits for it
    // (Enter, or with --auto a unit that answers), then programs it. Stopped
    // when the wait ended by Ctrl+C or the end of the input.
    RoomRun program(const RoomEntry& entry, std::size_t number, std::size_t total);

    // Retry, skip or stop ('r', 's', 't'), asked on the terminal; without
    // one the series stops.
    char askAfterFailure(const RoomEntry& entry, const OperationOutcome& outcome);

  private:
    bool waitForConnection();
    RoomRun readAndStore(const RoomEntry& entry);
    RoomRun fail(const RoomEntry& entry, const OperationOutcome& outcome, const std::string& backup);
    void journal(const JournalRow& row);

    const CommandLine& command_;
    DeviceSession& session_;
};

}  // namespace quarvo::cli
