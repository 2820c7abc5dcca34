#include "files/history/unit_backup.h"

#include <ctime>
#include <system_error>

#include "files/common/new_file.h"
#include "files/palette/unit_palette.h"
#include "files/common/utf8_path.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

// Backups of one unit within one second are few; past this the folder is
// being filled by something else.
constexpr int kMaxCopies = 100;

}  // namespace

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
    if (folder.empty()) return {FileResult::failed("the system names no data folder"), {}};
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return {FileResult::failed("cannot make the folder (" + error.message() + ")"), {}};

    const std::string bytes = formatPaletteRecord(UnitPaletteRecord(state, pcSoftVersion));
    const LocalTimeStamp stamp = LocalTimeOf(when);
    const std::string room = UnitRoomNumber(state);
    const std::string serial = UnitSerialNumber(state);
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const fs::path file = folder / HistoryFileName(stamp, room, serial, kind, copy);
        if (fs::exists(fs::symlink_status(file, error))) continue;  // never replaced
        const FileResult written = writeNewFile(file, bytes, {});
        if (written.ok()) return {written, file};
        if (fs::exists(fs::symlink_status(file, error))) continue;  // taken meanwhile
        return {written, {}};
    }
    return {FileResult::failed("too many backups of this unit in one second"), {}};
}

std::string BackupFailureMessage(const fs::path& folder, const FileResult& result) {
    return "The backup of the unit could not be kept in " + Utf8FromPath(folder) + ": " +
           result.reason() + ". The operation itself is not affected.";
}

}  // namespace quarvo
