/*
 * Turns the unit's state into palette bytes and writes them to a new, uniquely named file in the
 * history folder. keepUnitBackup fixes the local time, room and serial once. It then lets
 * keepNumberedNewFile build candidate names from a copy number, so a taken name gets the next one.
 * backupFailureMessage words a failed result for its own message box.
 */
#include "files/history/unit_backup.h"

#include <ctime>

#include "files/common/numbered_new_file.h"
#include "files/common/utf8_path.h"
#include "files/palette/unit_palette.h"

namespace quarvo {

namespace fs = std::filesystem;

LocalTimeStamp localTimeOf(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#ifdef _WIN32
    // Both calls fill the caller's struct rather than a shared one. tm counts years from 1900 and
    // months from 0, hence the +1900 and +1 below.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

BackupResult keepUnitBackup(const ModVelmora& state, const std::string& pcSoftVersion,
                            BackupKind kind, const fs::path& folder,
                            std::chrono::system_clock::time_point when) {
    // The bytes are built before any name is tried, so every copy attempt writes the same content.
    const std::string bytes = formatPaletteRecord(unitPaletteRecord(state, pcSoftVersion));
    const LocalTimeStamp stamp = localTimeOf(when);
    const std::string room = unitRoomNumber(state);
    const std::string serial = unitSerialNumber(state);
    // The lambda captures stamp, room and serial by reference, and all of them outlive the call.
    // The last text is the reason given for the case it names.
    return keepNumberedNewFile(
        folder, [&](int copy) { return historyFileName(stamp, room, serial, kind, copy); }, bytes,
        "too many backups of this unit in one second");
}

std::string backupFailureMessage(const fs::path& folder, const FileResult& result) {
    return "The backup of the unit could not be kept in " + utf8FromPath(folder) + ": " +
           result.reason() + ". The operation itself is not affected.";
}

}  // namespace quarvo
