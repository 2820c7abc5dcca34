/*
 * Decides whether a series may start on its journal. lookAtJournal only reads the journal and
 * turns its state into a verdict. startJournal adds a restart's setting aside of the old journal
 * and a write test of the journal's folder. backupsPlace runs the same write test on the history
 * folder. Every refusal comes back as a JournalStart with a verdict and a reason for the front end
 * to word.
 */
#include "series/series_journal_start.h"

#include <random>
#include <system_error>

#include "files/common/new_file.h"
#include "files/history/history_folder.h"
#include "series/series_clock.h"

namespace quarvo::series {

namespace fs = std::filesystem;

namespace {

// symlink_status counts a dangling link as present; when the call fails, its status reads as
// absent to exists().
bool present(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

JournalStart refused(JournalVerdict verdict, std::string reason) {
    JournalStart start;
    start.verdict = verdict;
    start.reason = std::move(reason);
    return start;
}

}  // namespace

std::string folderWriteProblem(const fs::path& folder) {
    std::error_code error;
    // A journal given as a bare file name has an empty parent path, which means the current
    // folder.
    const fs::path place = folder.empty() ? fs::path(".") : folder;
    fs::create_directories(place, error);
    if (error) return error.message();
    // A name of its own, so nothing of the installer's is ever touched.
    const fs::path probe = place / (".quarvo-write-test-" + std::to_string(std::random_device{}()));
    const FileResult written = writeNewFile(probe, "", {});
    if (!written.ok()) return written.reason();
    // A failed removal is ignored: the probe was written, so the folder has already proved
    // writable.
    fs::remove(probe, error);
    return {};
}

JournalStart lookAtJournal(const fs::path& journal, const SeriesIdentity& identity,
                           JournalChoice choice) {
    const JournalState state = readJournal(journal, identity);
    JournalStart start;
    if (!state.exists) {
        // Without a journal the series may start; a Resume is only flagged as having nothing to
        // resume.
        start.nothingToResume = choice == JournalChoice::Resume;
        return start;
    }
    std::error_code error;
    // Checked before the Restart shortcut, so a folder or device under the journal's name refuses
    // even a restart.
    if (!fs::is_regular_file(journal, error))  // a folder or a device in its place
        return refused(JournalVerdict::NotWritable, "it is not a file");
    // A restart sets the journal aside, so read errors and rows of another series do not matter to
    // it.
    if (choice == JournalChoice::Restart) return start;
    if (!state.read.ok()) return refused(JournalVerdict::Unreadable, state.read.reason());
    if (!state.otherSeries.empty()) return refused(JournalVerdict::OtherSeries, state.otherSeries);
    start.incompleteLines = state.incompleteLines;
    start.verifiedRooms = state.verifiedRooms;
    start.roomsHeld = state.roomsHeld;
    // Only a start with no choice is stopped by held rooms; Resume and Restart go on.
    if (!start.roomsHeld.empty() && choice == JournalChoice::None)
        start.verdict = JournalVerdict::HoldsRooms;
    return start;
}

JournalStart startJournal(const fs::path& journal, const SeriesIdentity& identity,
                          JournalChoice choice) {
    JournalStart start = lookAtJournal(journal, identity, choice);
    // A refusal from the look returns before anything is moved or written.
    if (start.verdict != JournalVerdict::Start) return start;
    if (choice == JournalChoice::Restart && present(journal)) {
        if (const FileResult aside = setJournalAside(journal, fileStampNow(), start.keptAs);
            !aside.ok())
            return refused(JournalVerdict::NotSetAside, aside.reason());
    }
    if (const std::string problem = folderWriteProblem(journal.parent_path()); !problem.empty())
        return refused(JournalVerdict::NotWritable, problem);
    // Only Resume keeps the rooms to skip; any other choice programs every room afresh.
    if (choice != JournalChoice::Resume) start.verifiedRooms.clear();
    return start;
}

BackupsPlace backupsPlace() {
    BackupsPlace place{historyFolder(), {}};
    place.problem = place.folder.empty() ? "the system names no folder for them"
                                         : folderWriteProblem(place.folder);
    return place;
}

}  // namespace quarvo::series
