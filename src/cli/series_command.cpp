// series: one unit per room with the facility's palette (see SeriesRoom),
// each unit disconnected before the next room starts, and a summary.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/device_session.h"
#include "cli/exit_status.h"
#include "cli/interruption.h"
#include "cli/room_list.h"
#include "cli/series_room.h"
#include "cli/series_summary.h"
#include "cli/unit_presence.h"
#include "files/palette/palette_operations.h"
#include "files/series/series_journal.h"

namespace quarvo::cli {

int RunSeries(const CommandLine& command) {
    const RoomList list = ParseRoomList(command.rooms);
    if (!list.error.empty()) {
        std::fprintf(stderr, "quarvo-cli: %s\n", list.error.c_str());
        return kExitUsage;
    }
    DeviceSession session(command);
    {
        TerminalDialogs::Consent asked(session.dialogs());  // --from asked for it
        const OperationOutcome loaded = ReadPalette(session.controls(), session.dialogs(), command.from);
        if (!loaded.isDone()) return ExitStatusFor(loaded);
    }
    if (!command.autoConnect && !session.portUsable()) return kExitPortUnusable;
    CatchInterruption();

    const std::set<std::string> done =
        command.resume ? VerifiedRooms(kSeriesJournalFile) : std::set<std::string>{};
    SeriesRoom series(command, session);
    SeriesSummary summary;
    const std::size_t total = list.rooms.size();
    for (std::size_t i = 0; i < total; ++i) {
        const RoomEntry& entry = list.rooms[i];
        if (StopRequested()) {  // Ctrl+C while the last unit was being disconnected
            for (std::size_t rest = i; rest < total; ++rest)
                summary.add(list.rooms[rest].room, RoomTally::NotReached);
            break;
        }
        if (done.count(entry.room) != 0) {
            summary.add(entry.room, RoomTally::AlreadyVerified);
            continue;
        }
        RoomRun run;
        char next = 'r';
        while (next == 'r') {
            run = series.program(entry, i + 1, total);
            next = run.end == RoomEnd::Failed ? series.askAfterFailure(entry, run.outcome) : 'n';
        }
        if (run.end == RoomEnd::Stopped || next == 't') {
            summary.add(entry.room, run.end == RoomEnd::Failed ? RoomTally::Failed : RoomTally::NotReached);
            for (std::size_t rest = i + 1; rest < total; ++rest)
                summary.add(list.rooms[rest].room, RoomTally::NotReached);
            break;
        }
        summary.add(entry.room, run.end == RoomEnd::Verified ? RoomTally::Programmed : RoomTally::Skipped);
        // The unit just handled must be off the line before the next room
        // starts, or a waiting --auto would take it for the next unit.
        if (i + 1 < total) {
            session.dialogs().note("Disconnect the unit of room " + entry.room + ".");
            WaitUntilUnitGone(session.context());
        }
    }
    const std::string text = summary.text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return summary.allVerified() ? kExitDone : kExitFailed;
}

}  // namespace quarvo::cli
