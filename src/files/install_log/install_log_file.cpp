#include "files/install_log/install_log_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "files/common/replace_file.h"
#include "files/install_log/csv_rows.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

std::string lastSystemError(const char* fallback) {
    return errno != 0 ? std::generic_category().message(errno) : std::string(fallback);
}

bool readWhole(const fs::path& path, std::string& content, std::string& reason) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot be read (" + lastSystemError("open failed") + ")";
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    if (in.bad()) {
        reason = "cannot be read (" + lastSystemError("read failed") + ")";
        return false;
    }
    content = std::move(whole).str();
    return true;
}

}  // namespace

InstallLogResult AppendInstallLogEntry(const std::string& pathText, const InstallLogEntry& entry) {
    const fs::path path(pathText);
    InstallLogResult result;

    std::string content;
    std::error_code statusError;
    const fs::file_status status = fs::status(path, statusError);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) {
            result.reason = "is not a file";
            return result;
        }
        if (!readWhole(path, content, result.reason)) return result;
    } else if (statusError && statusError != std::errc::no_such_file_or_directory) {
        result.reason = statusError.message();
        return result;
    }

    // A last row someone left without its line end must not swallow ours.
    if (!content.empty() && content.back() != '\n') content += "\r\n";
    const std::size_t nextRow = csvRowCount(content) + 1;
    if ((nextRow - 1) % kInstallLogBlockRows == 0)
        content += csvRow({"Facility  Name", "Room Number", "Serial Number", "Year/Month/Date"});
    content += csvRow({entry.facilityName, entry.roomNumber, entry.serialNumber, entry.dateText});

    if (std::optional<std::string> failure = replaceFileContents(path, content)) {
        result.reason = std::move(*failure);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace quarvo
