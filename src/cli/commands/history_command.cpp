// history: the backups kept of units, newest first, as the window's History
// lists them (files/history/history_list.h); with --find, the units whose
// newest backup calls a number; with --latest, every unit's newest backup.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands/commands.h"
#include "cli/terminal/exit_status.h"
#include "cli/unit_output/unit_listing.h"
#include "files/common/utf8_path.h"
#include "files/history/history_folder.h"
#include "files/history/history_list.h"
#include "files/history/unit_phone_search.h"

namespace quarvo::cli {

namespace {

// Said on standard error, so that a script reading the list gets none.
void sayNoneFound(const CommandLine& command, const std::filesystem::path& folder) {
    // Builds the phrase from the filters given. Room 12 with serial A7 gives "backup of room 12
    // and serial number A7", serial alone gives "backup of serial number A7", and neither gives
    // plain "backup".
    std::string which = "backup";
    if (!command.room.empty()) which += " of room " + command.room;
    if (!command.serial.empty())
        which +=
            std::string(command.room.empty() ? " of" : " and") + " serial number " + command.serial;
    // An empty folder means the system named none, and the message says so instead of printing an
    // empty path.
    std::fprintf(
        stderr, "quarvo-cli: no %s is kept in %s.\n", which.c_str(),
        folder.empty() ? "a history folder (the system names none)" : utf8FromPath(folder).c_str());
}

std::string folderText(const std::filesystem::path& folder) {
    return folder.empty() ? "a history folder (the system names none)" : utf8FromPath(folder);
}

// A backup that cannot be read is said, so that a unit is not taken for one
// that does not call the number.
void sayUnreadable(const std::vector<UnitBackupSummary>& unreadable) {
    for (const UnitBackupSummary& backup : unreadable) {
        std::fprintf(stderr, "quarvo-cli: the backup %s could not be read: %s.\n",
                     utf8FromPath(backup.entry.file).c_str(), backup.result.reason().c_str());
    }
}

int findUnitsCalling(const CommandLine& command, const std::filesystem::path& folder) {
    std::vector<UnitBackupSummary> unreadable;
    // unitsCalling fills `unreadable` as it goes; those backups are reported on standard error
    // before the list is printed.
    const std::vector<UnitBackupSummary> units =
        unitsCalling(folder, command.findNumber, &unreadable);
    sayUnreadable(unreadable);
    if (command.csv) {
        std::fputs(unitsCallingCsv(units).c_str(), stdout);
    } else {
        std::fputs(unitsCallingText(units).c_str(), stdout);
    }
    // The list, header included, is printed even when it is empty; the failure status then tells a
    // script that nothing matched.
    if (units.empty()) {
        std::fprintf(stderr, "quarvo-cli: no unit's newest backup in %s calls %s.\n",
                     folderText(folder).c_str(), shownPlainText(command.findNumber).c_str());
        return kExitFailed;
    }
    return kExitDone;
}

int listLatestBackups(const CommandLine& command, const std::filesystem::path& folder) {
    std::vector<UnitBackupSummary> units = latestBackupOfEachUnit(folder);
    std::vector<UnitBackupSummary> unreadable;
    // Moves unreadable backups out in place. erase returns the following element, so `it` only
    // advances when nothing was removed.
    for (auto it = units.begin(); it != units.end();) {
        if (it->result.ok()) {
            ++it;
        } else {
            unreadable.push_back(std::move(*it));
            it = units.erase(it);
        }
    }
    sayUnreadable(unreadable);
    std::fputs((command.csv ? latestBackupsCsv(units) : latestBackupsText(units)).c_str(), stdout);
    if (units.empty()) {
        std::fprintf(stderr, "quarvo-cli: no backup is kept in %s.\n", folderText(folder).c_str());
        return kExitFailed;
    }
    return kExitDone;
}

}  // namespace

int runHistory(const CommandLine& command) {
    const std::filesystem::path folder = historyFolder();
    // parseCommandLine refuses --find and --latest together, or with --room or --serial, so the
    // filters below apply only to the plain list.
    if (!command.findNumber.empty()) return findUnitsCalling(command, folder);
    if (command.latest) return listLatestBackups(command, folder);
    const std::vector<HistoryEntry> entries = listHistory(folder, command.room, command.serial);
    if (entries.empty()) {
        sayNoneFound(command, folder);
        return kExitFailed;
    }
    for (const HistoryEntry& entry : entries) {
        // Padded columns keep rooms up to 8 characters and serials up to 12 aligned; longer ones
        // push the line wider.
        std::printf("%s  room %-8s  serial %-12s  %-6s  %s\n", shownBackupTime(entry).c_str(),
                    entry.name.room.c_str(), entry.name.serial.c_str(),
                    std::string(backupKindWord(entry.name.kind)).c_str(),
                    utf8FromPath(entry.file).c_str());
    }
    return kExitDone;
}

}  // namespace quarvo::cli
