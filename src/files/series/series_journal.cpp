#include "files/series/series_journal.h"

#include <system_error>
#include <vector>

#include "files/common/file_byte_source.h"
#include "files/common/replace_file.h"
#include "files/install_log/csv_rows.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

FileResult readWhole(const fs::path& file, std::string& content) {
    FileByteSource source(file);
    for (std::string_view piece = source.nextPiece(); !piece.empty(); piece = source.nextPiece())
        content += piece;
    return source.result();
}


}  // namespace

FileResult AppendJournalRow(const fs::path& journal, const JournalRow& row) {
    std::string content;
    std::error_code error;
    if (fs::exists(fs::symlink_status(journal, error))) {
        if (FileResult read = readWhole(journal, content); !read.ok()) return read;
    }
    if (content.empty())
        content = csvRow({"Time", "Room", "Serial Number", "Result", "Backup"});
    else if (content.back() != '\n')
        content += "\r\n";
    content += csvRow({row.time, row.room, row.serial, row.result, row.backup});
    return replaceFileContents(journal, content);
}

std::set<std::string> VerifiedRooms(const fs::path& journal) {
    std::set<std::string> rooms;
    std::string content;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(journal, error))) return rooms;
    if (!readWhole(journal, content).ok()) return rooms;
    for (const auto& fields : csvRows(content))
        if (fields.size() >= 4 && plainTextCell(fields[3]) == kJournalVerified)
            rooms.insert(plainTextCell(fields[1]));
    return rooms;
}

}  // namespace quarvo
