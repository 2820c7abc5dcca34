#pragma once
// The backups kept in the history folder, newest first.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/history/history_name.h"

namespace quarvo {

struct HistoryEntry {
    std::filesystem::path file;
    HistoryName name;
};

// Every history file in `folder` (other files are passed over), newest first;
// with a room or serial number given, only that unit's (compared as made safe
// for the name, in any letter case; leading zeros of a room do not count). A
// missing folder has none.
std::vector<HistoryEntry> listHistory(const std::filesystem::path& folder,
                                      const std::string& room = {}, const std::string& serial = {});

// The time every list of backups shows: "2026-03-15 10:42:33" (a further
// copy of that second is not told apart).
std::string shownBackupTime(const HistoryEntry& entry);

// Whether a backup belongs to the room or serial number an installer types:
// either holds the typed text, made safe as the names are, in any letter
// case; leading zeros of a room do not count. Blanks around it do not count;
// an empty text matches every backup.
bool backupMatches(const HistoryEntry& entry, std::string_view roomOrSerial);

}  // namespace quarvo
