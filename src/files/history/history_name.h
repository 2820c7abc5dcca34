#pragma once
// The name of a backup file: when it was taken, which room and unit, and
// whether it holds what was read or what was stored, e.g.
// "2026-03-15_104233_room-0102_serial-QV-004217_read.pal".

#include <optional>
#include <string>
#include <string_view>

namespace quarvo {

enum class BackupKind { Read, Stored };

// "read" or "stored", in names and in every list of backups.
std::string_view backupKindWord(BackupKind kind);

struct LocalTimeStamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Room and serial numbers come from the unit or a file: only letters, digits,
// '-' and '_' pass; every other byte (separators, dots, control characters,
// blanks) becomes '_', trailing blanks are dropped first, and the part is at
// most 32 characters. An empty part is "none".
std::string safeNamePart(std::string_view text);

// The time a file name starts with, "2026-03-15_104233"; `copy` above 1 marks
// a further file of the same kind in the same second ("2026-03-15_104233-2").
std::string stampNamePart(const LocalTimeStamp& when, int copy);

// `copy` above 1 marks a further backup of the same unit in the same second
// ("..._104233-2_room-...").
std::string historyFileName(const LocalTimeStamp& when, std::string_view room,
                            std::string_view serial, BackupKind kind, int copy = 1);

// A history file's name taken apart; nothing for names of other files.
struct HistoryName {
    std::string stamp;  // "2026-03-15_104233" (with a "-2" etc. for a second one that second)
    std::string room;   // as made safe
    std::string serial;
    BackupKind kind = BackupKind::Read;
};
std::optional<HistoryName> parseHistoryFileName(std::string_view name);

}  // namespace quarvo
