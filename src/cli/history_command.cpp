// history: the backups kept of units, newest first, as the window's History
// lists them (files/history/history_list.h).

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "files/common/utf8_path.h"
#include "files/history/history_folder.h"
#include "files/history/history_list.h"

namespace quarvo::cli {

int RunHistory(const CommandLine& command) {
    for (const HistoryEntry& entry : ListHistory(HistoryFolder(), command.room, command.serial)) {
        std::printf("%s  room %-8s  serial %-12s  %-6s  %s\n", ShownBackupTime(entry).c_str(),
                    entry.name.room.c_str(), entry.name.serial.c_str(),
                    std::string(BackupKindWord(entry.name.kind)).c_str(),
                    Utf8FromPath(entry.file).c_str());
    }
    return kExitDone;
}

}  // namespace quarvo::cli
