// series: one unit per room with the facility's palette (see SeriesRoom),
// each unit disconnected before the next room starts, and a summary.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/device_session.h"
#include "cli/exit_status.h"
#include "cli/interruption.h"
#include "cli/room_list.h"
#include "cli/series_identity.h"
#include "cli/series_journal_start.h"
#include "cli/series_room.h"
#include "cli/series_summary.h"
#include "cli/unit_presence.h"
#include "files/palette/palette_operations.h"

namespace quarvo::cli {

namespace {

void notReached(SeriesSummary& summary, const RoomList& list, std::size_t from) {
    for (std::size_t rest = from; rest < list.rooms.size(); ++rest)
        summary.add(list.rooms[rest].room, RoomTally::NotReached);
}

}  // namespace

int RunSeries(const CommandLine& command) {
    const RoomList list = ParseRoomList(command.rooms);
    if (!list.error.empty()) {
        std::fprintf(stderr, "quarvo-cli: %s\n", list.error.c_str());
        return kExitUsage;
    }
    DeviceSession session(command);
    for (const std::string& note : list.notes) session.dialogs().note(note);
    {
        TerminalDialogs::Consent asked(session.dialogs(),
                                       kReadPaletteQuestion);  // --from asked for it
        const OperationOutcome loaded =
            ReadPalette(session.controls(), session.dialogs(), command.from, RuleBreaks::Refuse);
        if (!loaded.isDone()) return ExitStatusFor(loaded);
    }
    const SeriesIdentity identity = IdentityOfSeries(command.from, session.controls(), list);
    const bool portReady =
        command.autoConnect ? session.portUsableOrAwaited() : session.portUsable();
    if (!portReady) return kExitPortUnusable;
    session.dialogs().note(JournalPlaceLine());
    const JournalStart journal = StartJournal(command, identity, session.dialogs());
    if (journal.refused) return *journal.refused;
    CatchInterruption();

    SeriesRoom series(command, session, identity);
    SeriesSummary summary;
    int status = kExitDone;
    const std::size_t total = list.rooms.size();
    for (std::size_t i = 0; i < total; ++i) {
        const RoomEntry& entry = list.rooms[i];
        if (StopRequested()) {  // Ctrl+C while the last unit was being disconnected
            notReached(summary, list, i);
            break;
        }
        if (journal.verifiedRooms.count(entry.room) != 0) {
            summary.add(entry.room, RoomTally::AlreadyVerified);
            continue;
        }
        RoomRun run;
        char next = 'r';
        while (next == 'r') {
            run = series.program(entry, i + 1, total);
            if (run.end == RoomEnd::WrongUnit) {  // nothing stored: ask for the right one
                session.dialogs().note(run.outcome.box);
                session.dialogs().note("Disconnect it.");
                WaitUntilUnitGone(session.context());
                continue;
            }
            next = run.end == RoomEnd::Failed ? series.askAfterFailure(entry, run.outcome) : 'n';
        }
        if (run.end == RoomEnd::PortUnusable) status = kExitPortUnusable;
        if (run.end == RoomEnd::Stopped || run.end == RoomEnd::PortUnusable || next == 't') {
            summary.add(entry.room,
                        run.end == RoomEnd::Failed ? RoomTally::Failed : RoomTally::NotReached);
            notReached(summary, list, i + 1);
            break;
        }
        summary.add(entry.room,
                    run.end == RoomEnd::Verified ? RoomTally::Programmed : RoomTally::Skipped);
        if (run.logFailed) {  // as store --log does: the unit is done, the log is not
            session.dialogs().note("The series stops: the installation log could not be written.");
            status = kExitFailed;
            notReached(summary, list, i + 1);
            break;
        }
        // The unit just handled must be off the line before the next room
        // starts, or a waiting --auto would take it for the next unit.
        if (i + 1 < total) {
            session.dialogs().note("Disconnect the unit of room " + entry.room + ".");
            WaitUntilUnitGone(session.context());
        }
    }
    session.dialogs().note(JournalPlaceLine());
    const std::string text = summary.text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (status != kExitDone) return status;
    return summary.allVerified() ? kExitDone : kExitFailed;
}

}  // namespace quarvo::cli
