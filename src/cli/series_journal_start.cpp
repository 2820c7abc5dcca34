/*
 * Decides what an existing series journal means before any unit is programmed. StartJournal reads
 * the journal against this series' identity. It returns either an exit status that refuses the
 * series or, with --resume, the rooms already verified. --restart is checked before read errors
 * and before the other-series check, so an unreadable or foreign journal can still be set aside.
 */
#include "cli/series_journal_start.h"

#include <filesystem>

#include "cli/series_clock.h"
#include "files/common/utf8_path.h"

namespace quarvo::cli {

std::string JournalPlaceLine() {
    std::error_code error;
    // If the absolute path cannot be formed, the relative name is shown instead.
    const std::filesystem::path place = std::filesystem::absolute(kSeriesJournalFile, error);
    return "Series journal: " + Utf8FromPath(error ? kSeriesJournalFile : place);
}

JournalStart StartJournal(const CommandLine& command, const SeriesIdentity& identity,
                          TerminalDialogs& dialogs) {
    const std::string name = Utf8FromPath(kSeriesJournalFile);
    const JournalState journal = ReadJournal(kSeriesJournalFile, identity);
    // With no journal there is nothing to skip, so --resume only says that every room will be
    // programmed.
    if (!journal.exists) {
        if (command.resume)
            dialogs.note("There is no journal to resume from: every room is programmed.");
        return {};
    }
    if (command.restart) {
        std::filesystem::path keptAs;
        if (const FileResult aside = SetJournalAside(kSeriesJournalFile, FileStampNow(), keptAs);
            !aside.ok()) {
            dialogs.note("The series journal " + name + " could not be set aside: " +
                         aside.reason() + ". Nothing was programmed.");
            // Failing to set the journal aside refuses the series with status 1 before any unit is
            // touched.
            return {kExitFailed, {}};
        }
        dialogs.note("The earlier journal is kept as " + Utf8FromPath(keptAs) +
                     "; this series starts afresh.");
        return {};
    }
    if (!journal.read.ok()) {
        dialogs.note("The series journal " + name + " cannot be read: " + journal.read.reason() +
                     ". Nothing was programmed.");
        return {kExitFailed, {}};
    }
    // A journal from another palette or room list is refused with status 2. Its rows cannot tell
    // which of these rooms are done.
    if (!journal.otherSeries.empty()) {
        dialogs.note("The series journal " + name + " was written for " + journal.otherSeries +
                     ", not for " + identity.paletteFile +
                     " with this room list: it cannot say "
                     "which of these rooms are done. Nothing was programmed. Give --restart to "
                     "keep it under a new name and start afresh, or run the series in another "
                     "folder.");
        return {kExitUsage, {}};
    }
    // Incomplete rows are only reported. ReadJournal has already left them out of the verified
    // rooms.
    for (const std::size_t line : journal.incompleteLines)
        dialogs.note("The series journal " + name + ", line " + std::to_string(line) +
                     ": the row is incomplete and is not counted.");
    // Without --resume, a matching journal is appended to, but no room is skipped.
    if (!command.resume) return {};
    return {std::nullopt, journal.verifiedRooms};
}

}  // namespace quarvo::cli
