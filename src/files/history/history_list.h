#pragma once
// The backups kept in the history folder, newest first.

#include <filesystem>
#include <string>
#include <vector>

#include "files/history/history_name.h"

namespace quarvo {

struct HistoryEntry {
    std::filesystem::path file;
    HistoryName name;
};

// Every history file in `folder` (other files are passed over), newest first;
// with a room or serial number given, only that unit's (compared as made safe
// for the name). A missing folder has none.
std::vector<HistoryEntry> ListHistory(const std::filesystem::path& folder,
                                      const std::string& room = {}, const std::string& serial = {});

}  // namespace quarvo
