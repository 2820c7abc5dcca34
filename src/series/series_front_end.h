#pragma once
// What a series asks of the front end that runs it (the Facility window or
// quarvo-cli): how it speaks, how the installer says a unit is connected or
// what to do after a failure, how an operation is traced and a backup kept.
// The steps themselves, their order and their rules are the series' own.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "core/context.h"
#include "core/device/operation_outcome.h"
#include "files/history/history_name.h"
#include "files/series/room_list_file.h"
#include "series/room_progress.h"
#include "series/series_event.h"
#include "series/unit_presence.h"

namespace quarvo::series {

enum class AfterFailure { Retry, Skip, Stop };

// Whether a unit programmed for another facility or room is stored as the
// planned room: not at all, this one, or every such unit of this series
// without asking again (a facility being renamed).
enum class StoreAnyway { No, ThisUnit, EveryUnit };

// Where a series talks to its units, as each journal row records it.
struct LineUsed {
    std::string port;     // "COM1"
    std::string device;   // the device COMn stands for, with its adapter where known
    std::string program;  // this program's name and version
};

class SeriesFrontEnd {
  public:
    virtual ~SeriesFrontEnd() = default;

    virtual Context& context() = 0;

    // A line of the series' own beside the system's boxes ("Room 0101 done:
    // VERIFY SUCEEDED !", "Disconnect the unit of room 0101.").
    virtual void say(const std::string& line) = 0;

    // A turn of the series with its data (see SeriesEvent). Unless the front
    // end shows it its own way, the series' own lines are said.
    virtual void tell(const SeriesEvent& event) {
        const std::string lines = sentenceOf(event);
        std::size_t from = 0;
        while (from < lines.size()) {
            const std::size_t end = std::min(lines.find('\n', from), lines.size());
            say(lines.substr(from, end - from));
            from = end + 1;
        }
    }

    // A result of the series' own (what a dry run would change), where a
    // front end shows results; unless it has such a place, said.
    virtual void result(const std::string& line) { say(line); }

    // True once the installer asked the series to stop.
    virtual bool stopRequested() = 0;

    // Waits until the unit of the room just announced is connected: Answers
    // when it is (or the installer says so), else why not.
    virtual Presence waitForConnection() = 0;

    // Runs one operation ("READ", "STORE") as the front end keeps traces.
    virtual OperationOutcome traced(const std::string& operation,
                                    const std::function<OperationOutcome()>& run) = 0;

    // Keeps what the unit holds in the history folder; the file kept, or an
    // empty path when none was (a failure is said by the front end).
    virtual std::filesystem::path keepBackup(BackupKind kind) = 0;

    // After a verified store: the installation log's row, as the front end
    // offers it. Done when nothing was to be logged.
    virtual OperationOutcome offerInstallationLog(Context& done) = 0;

    // After a failed room: retry it, skip it or stop the series. `reason`
    // is the box that said why, or the series' own words.
    virtual AfterFailure askAfterFailure(const RoomEntry& entry, const std::string& reason) = 0;

    // The unit just read was programmed for another facility or room
    // (`event`, ProgrammedElsewhere, says which): store it as `event.room`
    // anyway? Asked before anything is stored; the line is idle meanwhile.
    virtual StoreAnyway askStoreAnyway(const SeriesEvent& event) = 0;

    // The port, device and program each journal row names.
    virtual LineUsed lineUsed() = 0;

    // Around one unit's READ and STORE (quarvo-cli puts the room before its
    // status line and says on Ctrl+C which room was left unverified).
    virtual void transferStarts(const RoomEntry& /*entry*/) {}
    virtual void transferEnded() {}

    // Each change of a room's state, for a table of the rooms.
    virtual void roomChanged(std::size_t /*index*/, const RoomProgress& /*progress*/) {}
};

}  // namespace quarvo::series
