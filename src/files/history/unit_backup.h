#pragma once
// Keeping what a unit held, as a palette file in the history folder, after
// every complete read and every store that verified. A backup never fails
// the operation: its result only says where it went or why it could not be
// kept, for a message of its own.

#include <chrono>
#include <filesystem>
#include <string>

#include "core/state/mod_velmora.h"
#include "files/common/file_result.h"
#include "files/common/numbered_new_file.h"
#include "files/history/history_name.h"

namespace quarvo {

using BackupResult = KeptFile;  // `file`: the backup kept, when done

// Writes slots 1 to 59 as a palette (see unitPaletteRecord) into a new file
// in `folder` (made when missing), named by the time, the unit's room and
// serial number and `kind`. An existing file is never replaced: a name that
// is taken gets the next copy number. Created exclusively, without following
// a link.
BackupResult keepUnitBackup(
    const ModVelmora& state, const std::string& pcSoftVersion, BackupKind kind,
    const std::filesystem::path& folder,
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

// "The backup of the unit could not be kept in <folder>: <reason>. ..."
std::string backupFailureMessage(const std::filesystem::path& folder, const FileResult& result);

LocalTimeStamp localTimeOf(std::chrono::system_clock::time_point when);

}  // namespace quarvo
