// history: the backups kept of units, newest first.

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "files/history/history_folder.h"
#include "files/history/history_list.h"

namespace quarvo::cli {

namespace {

// "2026-03-15_104233" (and any copy number after it) as "2026-03-15 10:42:33".
std::string shownStamp(const std::string& stamp) {
    if (stamp.size() < 17) return stamp;
    return stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(13, 2) + ":" +
           stamp.substr(15, 2);
}

}  // namespace

int RunHistory(const CommandLine& command) {
    for (const HistoryEntry& entry : ListHistory(HistoryFolder(), command.room, command.serial)) {
        std::printf("%s  room %-8s  serial %-12s  %-6s  %s\n", shownStamp(entry.name.stamp).c_str(),
                    entry.name.room.c_str(), entry.name.serial.c_str(),
                    entry.name.kind == BackupKind::Read ? "read" : "stored",
                    entry.file.string().c_str());
    }
    return kExitDone;
}

}  // namespace quarvo::cli
