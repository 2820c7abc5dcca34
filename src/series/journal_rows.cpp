/*
 * Builds the rows a series journal records and appends them to the journal file unless the run is
 * a dry run. roomJournalRow fills one row from the setup, the line used and the room.
 * keepJournalRow appends a single row. writeJournalPlan first reads the journal and writes one
 * planned row per room only when this series has no plan there yet, so a resumed series does not
 * plan its rooms twice.
 */
#include "series/journal_rows.h"

#include <vector>

#include "files/common/utf8_path.h"
#include "files/series/series_digests.h"
#include "series/series_clock.h"

namespace quarvo::series {

namespace {

// Of the backup as it was kept, so that a report can tell a backup changed
// since from one kept as it was; empty when there is none or it cannot be read.
std::string digestOf(const std::filesystem::path& backup) {
    std::string digest;
    // An empty path means no backup was kept, and a digest that cannot be read gives an empty
    // digest rather than a failure, so the row is still built.
    if (backup.empty() || !backupFileDigest(backup, digest).ok()) return {};
    return digest;
}

}  // namespace

JournalRow roomJournalRow(const SeriesSetup& setup, const LineUsed& line, const RoomEntry& entry,
                          const std::string& serial, const std::string& result,
                          const std::filesystem::path& backup, RoomOutcome outcome) {
    JournalRow row;
    row.time = journalTimeNow();
    row.room = entry.room;
    row.serial = serial;
    row.result = result;
    row.backup = utf8FromPath(backup);
    row.series = setup.identity;
    row.backupDigest = digestOf(backup);
    row.port = line.port;
    row.device = line.device;
    row.program = line.program;
    row.installer = setup.installer;
    row.company = setup.company;
    row.outcome = roomOutcomeKey(outcome);
    return row;
}

FileResult keepJournalRow(const SeriesSetup& setup, const JournalRow& row) {
    // A dry run reports done without opening or touching the journal file.
    return setup.dryRun ? FileResult::done() : appendJournalRow(setup.journal, row);
}

FileResult writeJournalPlan(const SeriesSetup& setup, const RoomList& list) {
    if (setup.dryRun) return FileResult::done();
    const JournalState state = readJournal(setup.journal, setup.identity);
    // The journal already holds this series' plan (a resume); writing it again would repeat every
    // planned row.
    if (state.planned) return FileResult::done();
    std::vector<JournalRow> plan;
    for (const RoomEntry& entry : list.rooms) {
        // Plan rows get an empty LineUsed and backup path, so port, device, program, backup and
        // digest stay empty; Failed is only a placeholder, overwritten on the next line.
        JournalRow row = roomJournalRow(setup, {}, entry, entry.serial, kJournalPlanned, {},
                                        RoomOutcome::Failed);
        row.outcome = kJournalPlanned;
        plan.push_back(std::move(row));
    }
    // The whole plan is built first and handed over in one call, not appended row by row.
    return appendJournalRows(setup.journal, plan);
}

}  // namespace quarvo::series
