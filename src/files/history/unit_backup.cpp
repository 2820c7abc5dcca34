#include "files/history/unit_backup.h"

#include <ctime>

#include "files/common/numbered_new_file.h"
#include "files/common/utf8_path.h"
#include "files/palette/unit_palette.h"

namespace quarvo {

namespace fs = std::filesystem;

LocalTimeStamp LocalTimeOf(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

BackupResult KeepUnitBackup(const ModVelmora& state, const std::string& pcSoftVersion,
                            BackupKind kind, const fs::path& folder,
                            std::chrono::system_clock::time_point when) {
    const std::string bytes = formatPaletteRecord(UnitPaletteRecord(state, pcSoftVersion));
    const LocalTimeStamp stamp = LocalTimeOf(when);
    const std::string room = UnitRoomNumber(state);
    const std::string serial = UnitSerialNumber(state);
    return KeepNumberedNewFile(
        folder, [&](int copy) { return HistoryFileName(stamp, room, serial, kind, copy); }, bytes,
        "too many backups of this unit in one second");
}

std::string BackupFailureMessage(const fs::path& folder, const FileResult& result) {
    return "The backup of the unit could not be kept in " + Utf8FromPath(folder) + ": " +
           result.reason() + ". The operation itself is not affected.";
}

}  // namespace quarvo
