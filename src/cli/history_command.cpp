// history: the backups kept of units, newest first, as the window's History
// lists them (files/history/history_list.h).

#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "files/common/utf8_path.h"
#include "files/history/history_folder.h"
#include "files/history/history_list.h"

namespace quarvo::cli {

namespace {

// Said on standard error, so that a script reading the list gets none.
void sayNoneFound(const CommandLine& command, const std::filesystem::path& folder) {
    std::string which = "backup";
    if (!command.room.empty()) which += " of room " + command.room;
    if (!command.serial.empty())
        which +=
            std::string(command.room.empty() ? " of" : " and") + " serial number " + command.serial;
    std::fprintf(
        stderr, "quarvo-cli: no %s is kept in %s.\n", which.c_str(),
        folder.empty() ? "a history folder (the system names none)" : utf8FromPath(folder).c_str());
}

}  // namespace

int runHistory(const CommandLine& command) {
    const std::filesystem::path folder = historyFolder();
    const std::vector<HistoryEntry> entries = listHistory(folder, command.room, command.serial);
    if (entries.empty()) {
        sayNoneFound(command, folder);
        return kExitFailed;
    }
    for (const HistoryEntry& entry : entries) {
        std::printf("%s  room %-8s  serial %-12s  %-6s  %s\n", shownBackupTime(entry).c_str(),
                    entry.name.room.c_str(), entry.name.serial.c_str(),
                    std::string(backupKindWord(entry.name.kind)).c_str(),
                    utf8FromPath(entry.file).c_str());
    }
    return kExitDone;
}

}  // namespace quarvo::cli
