// series: one unit per room with the facility's palette, or with only some
// fields changed (see series/series_run.h), on the terminal, and its summary.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/commands/commands.h"
#include "cli/device_session/device_session.h"
#include "cli/terminal/exit_status.h"
#include "cli/terminal/interruption.h"
#include "cli/terminal/series_terminal.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_operations.h"
#include "qt_platform/installer_settings.h"
#include "series/field_changes.h"
#include "series/room_list.h"
#include "series/series_journal_start.h"
#include "series/series_preparation.h"
#include "series/series_run.h"

namespace quarvo::cli {

namespace {

using series::JournalVerdict;

// Who the journal and the report name: the names given, each remembered for
// the next series, or those remembered.
void setInstaller(series::SeriesSetup& setup, const CommandLine& command) {
    qt_platform::InstallerNames names = qt_platform::rememberedInstaller();
    if (command.installer) names.name = *command.installer;
    if (command.company) names.company = *command.company;
    if (command.installer || command.company) qt_platform::rememberInstaller(names);
    setup.installer = names.name;
    setup.company = names.company;
}

// "Series journal: /home/.../quarvo-series.csv"
std::string journalPlaceLine() {
    std::error_code error;
    const std::filesystem::path place = std::filesystem::absolute(kSeriesJournalFile, error);
    return "Series journal: " + utf8FromPath(error ? kSeriesJournalFile : place);
}

// --resume is checked before --restart, so if both were given the journal is resumed.
series::JournalChoice choiceOf(const CommandLine& command) {
    if (command.resume) return series::JournalChoice::Resume;
    if (command.restart) return series::JournalChoice::Restart;
    return series::JournalChoice::None;
}

// The journal's verdict in the terminal's words; the exit status when the
// series must not start.
std::optional<ExitStatus> sayJournalStart(const series::JournalStart& start,
                                          const std::string& palette, TerminalDialogs& dialogs) {
    const std::string name = utf8FromPath(kSeriesJournalFile);
    // Only Start lets the series go on. HoldsRooms, OtherSeries and NotWritable end with the usage
    // status; Unreadable and NotSetAside end with kExitFailed.
    switch (start.verdict) {
        case JournalVerdict::Start:
            break;
        case JournalVerdict::HoldsRooms:
            dialogs.note("The series journal " + name + " already holds " +
                         std::to_string(start.roomsHeld.size()) + " room(s) of this series (" +
                         std::to_string(start.verifiedRooms.size()) +
                         " verified). Nothing was programmed. Give --resume to go on where it "
                         "stopped, or --restart to keep it under a new name and start afresh.");
            return kExitUsage;
        case JournalVerdict::OtherSeries:
            dialogs.note("The series journal " + name + " was written for " + start.reason +
                         ", not for " + palette +
                         " with this room list: it cannot say "
                         "which of these rooms are done. Nothing was programmed. Give --restart "
                         "to keep it under a new name and start afresh, or run the series in "
                         "another folder.");
            return kExitUsage;
        case JournalVerdict::Unreadable:
            dialogs.note("The series journal " + name + " cannot be read: " + start.reason +
                         ". Nothing was programmed.");
            return kExitFailed;
        case JournalVerdict::NotSetAside:
            dialogs.note("The series journal " + name + " could not be set aside: " + start.reason +
                         ". Nothing was programmed.");
            return kExitFailed;
        case JournalVerdict::NotWritable:
            dialogs.note("The series journal " + name + " cannot be written: " + start.reason +
                         ". Nothing was programmed: a series keeps a row for every unit.");
            return kExitUsage;
    }
    // The notes below are reached only on Start and never stop the series.
    if (start.nothingToResume)
        dialogs.note("There is no journal to resume from: every room is programmed.");
    if (!start.keptAs.empty())
        dialogs.note("The earlier journal is kept as " + utf8FromPath(start.keptAs) +
                     "; this series starts afresh.");
    // Each incomplete row is named by its line number and left out of the rooms held.
    for (const std::size_t line : start.incompleteLines)
        dialogs.note("The series journal " + name + ", line " + std::to_string(line) +
                     ": the row is incomplete and is not counted.");
    return std::nullopt;
}

// The changes of --changes FILE, then of each --change; nothing with the
// refusal said when any is refused or the file cannot be read.
std::optional<std::vector<series::FieldChange>> changesOf(const CommandLine& command) {
    // File lines come first and the --change options after them. For example, a file with two
    // lines and one --change gives three entries to parseFieldChanges, in that order.
    std::vector<std::string> given;
    if (!command.changesFile.empty()) {
        if (const FileResult read = series::readChangeLines(command.changesFile, given);
            !read.ok()) {
            std::fprintf(stderr, "quarvo-cli: the changes file %s cannot be read: %s\n",
                         utf8FromPath(command.changesFile).c_str(), read.reason().c_str());
            return std::nullopt;
        }
    }
    given.insert(given.end(), command.changes.begin(), command.changes.end());
    series::FieldChanges parsed = series::parseFieldChanges(given);
    // A non-empty problem refuses the whole set: no change is kept from a list with any refused
    // entry.
    if (!parsed.problem.empty()) {
        std::fprintf(stderr, "quarvo-cli: %s. Nothing was programmed.\n", parsed.problem.c_str());
        return std::nullopt;
    }
    return std::move(parsed.changes);
}

}  // namespace

int runSeries(const CommandLine& command) {
    // The room list is parsed before the session or the palette is touched. A bad list therefore
    // exits with the usage status with nothing opened.
    const RoomList list = series::parseRoomList(command.rooms);
    if (!list.error.empty()) {
        std::fprintf(stderr, "quarvo-cli: %s\n", list.error.c_str());
        return kExitUsage;
    }
    series::SeriesRequest request;
    request.palette = command.from;
    // Only a change series reads changes and takes --dry-run. With --from the request keeps its
    // default dryRun.
    if (command.from.empty()) {  // a change series
        std::optional<std::vector<series::FieldChange>> changes = changesOf(command);
        // changesOf has already printed the refusal.
        if (!changes) return kExitUsage;
        request.changes = std::move(*changes);
        request.dryRun = command.dryRun;
    }
    request.keepBackups = !command.noBackups;
    DeviceSession session(command);
    for (const std::string& note : list.notes) session.dialogs().note(note);
    series::SeriesPreparation prepared = series::prepareSeries(
        request, list, session.controls(), session.dialogs(), RuleBreaks::Refuse);
    // A refused palette exits with the status of its own load outcome.
    if (prepared.refusal == series::PreparationRefusal::PaletteRefused)
        return exitStatusFor(prepared.paletteLoaded);
    // Unless --no-backups was given, a series that cannot keep backups is refused before any unit
    // is programmed.
    if (prepared.refusal == series::PreparationRefusal::BackupsCannotBeKept) {
        // A series keeps what each unit held before it is overwritten.
        session.dialogs().note(series::backupsRefusalText(prepared.backups) +
                               " Give --no-backups to program the units without keeping what "
                               "each held.");
        return kExitUsage;
    }
    series::SeriesSetup& setup = prepared.setup;
    // Runs after preparation, so the installer's names are remembered only for a series that got
    // this far.
    setInstaller(setup, command);
    // With --auto, a port that is not there yet is accepted, because the series waits for its
    // units. Without it, the port must open now.
    const bool portReady =
        command.autoConnect ? session.portUsableOrAwaited() : session.portUsable();
    if (!portReady) return kExitPortUnusable;
    std::set<std::string> verifiedBefore;
    // A dry run leaves verifiedBefore empty, so every room in the list is taken as still to do.
    if (!setup.dryRun) {  // a dry run keeps no journal
        session.dialogs().note(journalPlaceLine());
        const series::JournalStart journal =
            series::startJournal(setup.journal, setup.identity, choiceOf(command));
        if (const auto refused =
                sayJournalStart(journal, setup.identity.paletteFile, session.dialogs()))
            return *refused;
        // Rooms verified in an earlier run are handed to runSeriesRooms with the list.
        verifiedBefore = journal.verifiedRooms;
    }
    // Interruption is caught only after every refusal above, just before units are programmed.
    catchInterruption();

    TerminalSeries frontEnd(command, session);
    const series::SeriesEnd end = series::runSeriesRooms(frontEnd, setup, list, verifiedBefore);
    // The journal's place is said again after the run, since the room-by-room output has scrolled
    // it away.
    if (!setup.dryRun) session.dialogs().note(journalPlaceLine());
    const std::string text = end.summary.text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    // An unusable port is reported before a failed log, and both before the verified count. For
    // example, a run that loses the port exits with the port status even if every room it reached
    // was verified.
    if (end.portUnusable) return kExitPortUnusable;
    if (end.logFailed) return kExitFailed;
    return end.summary.allVerified() ? kExitDone : kExitFailed;
}

}  // namespace quarvo::cli
