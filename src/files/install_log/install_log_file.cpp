/*
 * Appends one row to the installation log CSV. It reads the whole file, adds a header row wherever
 * a block starts and then the entry, and writes the full text back through replaceFileContents.
 */
#include "files/install_log/install_log_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "files/common/csv_rows.h"
#include "files/common/replace_file.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

std::string lastSystemError(const char* fallback) {
    // The caller clears errno first, so a stale value is not reported; the fallback covers
    // failures that set none.
    return errno != 0 ? std::generic_category().message(errno) : std::string(fallback);
}

FileResult readWhole(const fs::path& path, std::string& content) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileResult::failed("cannot be read (" + lastSystemError("open failed") + ")");
    std::ostringstream whole;
    // Streaming rdbuf copies the whole file; bad() catches a read error, while an empty file
    // simply gives empty content.
    whole << in.rdbuf();
    if (in.bad())
        return FileResult::failed("cannot be read (" + lastSystemError("read failed") + ")");
    content = std::move(whole).str();
    return FileResult::done();
}

}  // namespace

FileResult appendInstallLogEntry(const std::string& pathText, const InstallLogEntry& entry) {
    const fs::path path(pathText);

    std::string content;
    std::error_code statusError;
    // A missing file is not an error: the log then starts empty. Any other status error stops
    // before anything is written.
    const fs::file_status status = fs::status(path, statusError);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) return FileResult::failed("is not a file");
        if (FileResult read = readWhole(path, content); !read.ok()) return read;
    } else if (statusError && statusError != std::errc::no_such_file_or_directory) {
        return FileResult::failed(statusError.message());
    }

    // A last row someone left without its line end must not swallow ours.
    if (!content.empty() && content.back() != '\n') content += "\r\n";
    // A new or empty file has 0 rows, so nextRow is 1 and a header comes first. After that, a
    // header is added whenever the rows so far, header rows included, are a multiple of
    // kInstallLogBlockRows.
    const std::size_t nextRow = csvRowCount(content) + 1;
    if ((nextRow - 1) % kInstallLogBlockRows == 0)
        content += csvRow({"Facility  Name", "Room Number", "Serial Number", "Year/Month/Date"});
    content += csvRow({entry.facilityName, entry.roomNumber, entry.serialNumber, entry.dateText});

    // The whole text, old rows included, is written anew rather than appended.
    return replaceFileContents(path, content);
}

}  // namespace quarvo
