#pragma once
// The journal of a room series: one CSV row per unit programmed or tried
// (time, room, serial number, result, backup file), kept beside the
// installation log and rewritten whole after each unit by the safe writer,
// so a stopped series can go on where it ended.

#include <filesystem>
#include <set>
#include <string>

#include "files/common/file_result.h"

namespace quarvo {

inline const std::filesystem::path kSeriesJournalFile = "quarvo-series.csv";
inline const std::string kJournalVerified = "verified";

struct JournalRow {
    std::string time;  // "2026-03-15 10:42:33"
    std::string room;
    std::string serial;
    std::string result;  // "verified", or "failed: " and the box that said why
    std::string backup;  // the backup of what the unit held before; may be empty
};

// Appends the row (after a heading row in a new journal). On any failure the
// journal stays as it was.
FileResult AppendJournalRow(const std::filesystem::path& journal, const JournalRow& row);

// The rooms the journal has a verified row for; none when it is missing.
std::set<std::string> VerifiedRooms(const std::filesystem::path& journal);

}  // namespace quarvo
