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

// The rows of CSV text as written by csvRow: quoted fields, doubled quotes.
std::vector<std::vector<std::string>> csvFields(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            rows.back().push_back(field);
            field.clear();
        } else if (c == '\n') {
            if (any || !field.empty()) rows.back().push_back(field);
            field.clear();
            any = false;
            rows.emplace_back();
        } else if (c != '\r') {
            field += c;
            any = true;
        }
    }
    if (any || !field.empty()) rows.back().push_back(field);
    return rows;
}

// A cell the writer kept from being taken for a formula starts with "'".
std::string plainCell(const std::string& cell) {
    return !cell.empty() && cell[0] == '\'' ? cell.substr(1) : cell;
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
    for (const auto& fields : csvFields(content))
        if (fields.size() >= 4 && plainCell(fields[3]) == kJournalVerified)
            rooms.insert(plainCell(fields[1]));
    return rooms;
}

}  // namespace quarvo
