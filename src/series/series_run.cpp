#include "series/series_run.h"

#include "files/common/utf8_path.h"
#include "series/journal_rows.h"
#include "series/series_clock.h"

namespace quarvo::series {

namespace {

void notReached(SeriesFrontEnd& frontEnd, SeriesSummary& summary, const RoomList& list,
                std::size_t from) {
    for (std::size_t rest = from; rest < list.rooms.size(); ++rest) {
        summary.add(list.rooms[rest].room, RoomTally::NotReached);
        frontEnd.roomChanged(rest, {RoomStage::NotReached, {}, journalTimeNow(), {}});
    }
}

}  // namespace

SeriesEnd runSeriesRooms(SeriesFrontEnd& frontEnd, const SeriesSetup& setup, const RoomList& list,
                         const std::set<std::string>& verifiedBefore) {
    const StopCheck stop = [&frontEnd] { return frontEnd.stopRequested(); };
    SeriesRoom series(frontEnd, setup);
    // The plan first, so a report counts the rooms this series never reached.
    if (const FileResult planned = writeJournalPlan(setup, list); !planned.ok())
        frontEnd.say("The series journal " + utf8FromPath(setup.journal) +
                     " was NOT written: " + planned.reason() + ".");
    SeriesEnd end;
    SeriesSummary& summary = end.summary;
    const std::size_t total = list.rooms.size();
    for (std::size_t i = 0; i < total; ++i) {
        const RoomEntry& entry = list.rooms[i];
        if (frontEnd.stopRequested()) {  // stopped while the last unit was being disconnected
            notReached(frontEnd, summary, list, i);
            break;
        }
        if (verifiedBefore.count(entry.room) != 0) {
            summary.add(entry.room, RoomTally::AlreadyVerified);
            frontEnd.roomChanged(i, {RoomStage::AlreadyVerified, {}, {}, {}});
            continue;
        }
        RoomRun run;
        AfterFailure next = AfterFailure::Retry;
        bool again = true;
        while (again) {
            run = series.program(entry, i, total);
            if (run.end == RoomEnd::WrongUnit) {  // nothing stored: ask for the right one
                frontEnd.tell(
                    {SeriesEventKind::WrongUnit, entry.room, i + 1, total, run.outcome.box});
                waitUntilUnitGone(frontEnd.context(), stop);
                continue;
            }
            again = false;
            if (run.end == RoomEnd::Failed) {
                const std::string why = roomFailureText(run.outcome);
                SeriesEvent failed{SeriesEventKind::RoomFailed, entry.room, i + 1, total, why};
                failed.lineLost = run.outcome.cause == FailureCause::LineLost;
                frontEnd.tell(failed);
                next = frontEnd.askAfterFailure(entry, why);
                again = next == AfterFailure::Retry;
            }
        }
        if (run.end == RoomEnd::PortUnusable) end.portUnusable = true;
        if (run.end == RoomEnd::Stopped || run.end == RoomEnd::PortUnusable ||
            (run.end == RoomEnd::Failed && next == AfterFailure::Stop)) {
            if (run.end == RoomEnd::Failed) {
                summary.add(entry.room, RoomTally::Failed);
            } else {
                summary.add(entry.room, RoomTally::NotReached);
                frontEnd.roomChanged(i, {RoomStage::NotReached, {}, journalTimeNow(), {}});
            }
            notReached(frontEnd, summary, list, i + 1);
            break;
        }
        if (run.end == RoomEnd::Verified) {
            summary.add(entry.room, setup.dryRun ? RoomTally::Read : RoomTally::Programmed);
        } else {
            summary.add(entry.room, RoomTally::Skipped);
            // Only marks the failed row before it as skipped: a journal that
            // cannot take it has said so already, and keeps that row.
            (void)keepJournalRow(setup, roomJournalRow(setup, frontEnd.lineUsed(), entry, {},
                                                       kJournalSkipped, {}, RoomOutcome::Skipped));
            frontEnd.roomChanged(
                i, {RoomStage::Skipped, {}, journalTimeNow(), roomFailureText(run.outcome)});
        }
        if (run.logFailed) {  // as store --log does: the unit is done, the log is not
            frontEnd.say("The series stops: the installation log could not be written.");
            end.logFailed = true;
            notReached(frontEnd, summary, list, i + 1);
            break;
        }
        // The unit just handled must be off the line before the next room
        // starts, or a waiting auto-detect would take it for the next unit.
        if (i + 1 < total) {
            frontEnd.tell({SeriesEventKind::DisconnectRoom, entry.room, i + 1, total, {}});
            waitUntilUnitGone(frontEnd.context(), stop);
        }
    }
    return end;
}

}  // namespace quarvo::series
