#include "install_log/install_log_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "install_log/csv_rows.h"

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

bool writeWhole(const fs::path& path, const std::string& content, std::string& reason) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        reason = "cannot create " + path.string() + " (" + lastSystemError("open failed") + ")";
        return false;
    }
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    out.close();
    std::error_code sizeError;
    if (!out || fs::file_size(path, sizeError) != content.size() || sizeError) {
        reason = "cannot write " + path.string() + " (" + lastSystemError("incomplete write") + ")";
        return false;
    }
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

    fs::path temporary = path;
    temporary += ".new";
    if (!writeWhole(temporary, content, result.reason)) {
        std::error_code ignored;
        if (fs::is_regular_file(temporary, ignored)) fs::remove(temporary, ignored);
        return result;
    }
    std::error_code renameError;
    fs::rename(temporary, path, renameError);
    if (renameError) {
        result.reason = "cannot replace it (" + renameError.message() + ")";
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace quarvo
