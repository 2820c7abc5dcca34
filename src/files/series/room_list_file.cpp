/*
 * Reads a room list from a CSV file into rooms with optional serial numbers, or into one message
 * listing every problem found. The bytes are read up to a size limit, refused if they begin like a
 * workbook, brought to Windows-1252, and split into rows with the separator the text suggests. The
 * first row that is neither blank nor a comment either names the room column (and perhaps a serial
 * column) or is itself the first room. Every later row is checked, and notes report which columns
 * were read or that extra columns went unread.
 */
#include "files/series/room_list_file.h"

#include <algorithm>
#include <optional>

#include "core/text/text_rules.h"
#include "files/common/csv_rows.h"
#include "files/common/text_encoding.h"
#include "files/common/utf8_path.h"
#include "files/common/whole_file.h"
#include "files/series/room_rules.h"

namespace quarvo {

namespace {

// 1024 × 1024 = 1,048,576 bytes, passed to readWholeFile as the size limit.
constexpr std::size_t kLargestRoomList = 1024 * 1024;

// Lower case without blanks and punctuation: "Room No." -> "roomno".
std::string headingKey(const std::string& cell) {
    std::string key;
    for (const char c : cell) {
        if (c == ' ' || c == '_' || c == '-' || c == '.' || c == ':' || c == '#') continue;
        // Only ASCII capitals are lowered; every other byte stays as it is.
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

bool oneOf(const std::string& key, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* word) { return key == word; });
}

// A row with no fields also counts as blank, since all_of holds for an empty range.
bool blank(const CsvRow& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& cell) { return trimmed(cell).empty(); });
}

bool comment(const CsvRow& row) {
    // rfind at position 0 only tests whether the trimmed first cell starts with '#'.
    return !row.fields.empty() && trimmed(row.fields[0]).rfind('#', 0) == 0;
}

// The file's text in the program's own bytes: a byte-order mark or text
// that is UTF-8 throughout is decoded, and UTF-16 with its mark (a
// spreadsheet's "Unicode text"); anything else is taken as
// Windows-1252, as spreadsheets on Windows save "CSV".
std::string asWindows1252(const std::string& bytes) {
    // A UTF-16 mark is tested before any UTF-8 handling.
    if (startsWithUtf16ByteOrderMark(bytes)) return utf16ToWindows1252(bytes);
    const std::string_view text = withoutByteOrderMark(bytes);
    // With a UTF-8 mark the text is decoded even when it is not well-formed; without one, text of
    // plain ASCII bytes passes isUtf8 and is also decoded.
    if (startsWithByteOrderMark(bytes) || isUtf8(text)) return utf8ToWindows1252(text);
    return std::string(text);
}

// room defaults to column 0, which a list without a heading row reads; serial then stays empty.
struct Columns {
    std::size_t room = 0;
    std::optional<std::size_t> serial;
};

// A workbook saved by a spreadsheet program, told by its first bytes: it
// only has to be saved again as CSV.
const char* workbookKind(const std::string& bytes) {
    // Each test looks only at the first bytes, since rfind at position 0 only checks a prefix.
    if (bytes.rfind("PK\x03\x04", 0) == 0) return "a spreadsheet workbook (.xlsx or .ods)";
    if (bytes.rfind("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 0) == 0)
        return "a spreadsheet workbook (.xls)";
    return nullptr;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    // Lines are joined by single newlines, with none after the last.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Which columns the heading gave the rooms and serial numbers, and which
// were passed over, so that a column misnamed is seen before the first unit.
std::string columnsNote(const std::string& name, const std::vector<std::string>& heading,
                        const Columns& columns) {
    // Called only when a heading was found, so both indices lie inside the heading row.
    std::string note = "The room list " + name + ": rooms from column " +
                       quotedForMessage(trimmed(heading[columns.room]));
    note += columns.serial ? ", serial numbers from column " +
                                 quotedForMessage(trimmed(heading[*columns.serial]))
                           : ", no serial number column (each unit keeps its own)";
    std::string ignored;
    for (std::size_t i = 0; i < heading.size(); ++i) {
        if (i == columns.room || (columns.serial && i == *columns.serial)) continue;
        // Empty heading cells name nothing and are left out of the ignored list.
        if (trimmed(heading[i]).empty()) continue;
        ignored += (ignored.empty() ? "" : ", ") + quotedForMessage(trimmed(heading[i]));
    }
    if (!ignored.empty()) note += "; ignored: " + ignored;
    return note + ".";
}

}  // namespace

bool isRoomHeading(const std::string& cell) {
    return oneOf(headingKey(cell), {"room", "roomnumber", "roomno", "roomnr", "rooms", "zimmer",
                                    "zimmernummer", "zimmernr", "raum", "raumnummer"});
}

bool isSerialHeading(const std::string& cell) {
    return oneOf(headingKey(cell), {"serial", "serialnumber", "serialno", "serialnr", "sn",
                                    "seriennummer", "seriennr"});
}

RoomList readRoomListFile(const std::filesystem::path& file) {
    const std::string name = utf8FromPath(file);
    std::string bytes;
    // A read failure ends at once with the reason readWholeFile gives.
    if (const FileResult read = readWholeFile(file, bytes, kLargestRoomList); !read.ok())
        return {{}, "the room list " + name + " cannot be read: " + read.reason(), {}};
    if (const char* kind = workbookKind(bytes))
        return {{},
                "the room list " + name + " is " + kind +
                    ", not a CSV text file. Open it in the spreadsheet program, choose Save As "
                    "with the type \"CSV\" (comma or semicolon separated), and give that file",
                {}};
    const std::string text = asWindows1252(bytes);
    const std::vector<CsvRow> rows = csvRowsWithLines(text, csvSeparatorOf(text));
    // Every line's problem is said at once, so one edit of the file mends them all.
    std::vector<std::string> problems;
    // Each call adds one problem tagged with its line and returns a failing list, so a problem
    // that stops reading can be returned directly, while other problems are recorded and reading
    // goes on.
    auto at = [&](const CsvRow& row, const std::string& problem) {
        problems.push_back(name + ", line " + std::to_string(row.line) + ": " + problem);
        return RoomList{{}, joinedLines(problems), {}};
    };

    RoomList list;
    Columns columns;
    bool headingFound = false;
    bool firstRow = true;
    bool extraColumns = false;
    std::vector<std::string> headingRow;
    for (const CsvRow& row : rows) {
        if (!row.complete) {
            // The row is skipped, but reading continues so later lines are still checked.
            at(row, "a double quote is not closed");
            continue;
        }
        if (blank(row) || comment(row)) continue;
        // Only the first row that is neither blank nor a comment may be a heading; blank and
        // comment rows before it do not count.
        if (firstRow) {
            firstRow = false;
            std::vector<std::size_t> rooms;
            std::vector<std::size_t> serials;
            for (std::size_t i = 0; i < row.fields.size(); ++i) {
                if (isRoomHeading(trimmed(row.fields[i]))) rooms.push_back(i);
                if (isSerialHeading(trimmed(row.fields[i]))) serials.push_back(i);
            }
            // Two room-like or two serial-like headings leave the choice open, so reading stops
            // here.
            if (rooms.size() > 1 || serials.size() > 1)
                return at(row, "the heading names a column twice");
            if (!rooms.empty()) {
                headingFound = true;
                headingRow = row.fields;
                columns.room = rooms[0];
                if (!serials.empty()) columns.serial = serials[0];
                continue;
            }
            // Without a room heading the row must itself be a room. Example: a first row of 101;A7
            // has 101 in its first cell and is read as data below; a serial heading without a room
            // heading is refused.
            const std::string first = trimmed(row.fields[0]);
            if (!serials.empty() || !isRoomNumber(first))
                return at(row, quotedForMessage(first) +
                                   " is neither a room number nor a heading naming the room "
                                   "column (room, Room number, Zimmer)");
        }
        // A row too short for the column gives an empty text, which is checked like any other.
        const std::string room =
            columns.room < row.fields.size() ? trimmed(row.fields[columns.room]) : std::string();
        std::string serial;
        if (columns.serial && *columns.serial < row.fields.size())
            serial = trimmed(row.fields[*columns.serial]);
        // Without a heading only column 0 is read, so any non-blank later cell is remembered for a
        // note.
        if (!headingFound)
            extraColumns = extraColumns || std::any_of(row.fields.begin() + 1, row.fields.end(),
                                                       [](const std::string& cell) {
                                                           return !trimmed(cell).empty();
                                                       });
        // Both checks run, so one row can report a bad room and a bad serial number together.
        bool usable = true;
        if (const std::string problem = roomNumberProblem(room); !problem.empty()) {
            at(row, "room " + quotedForMessage(room) + " " + problem +
                        " (a room number is 1 to 10 of the digits 0-9)");
            usable = false;
        }
        if (const std::string problem = serialNumberProblem(serial); !problem.empty()) {
            at(row, "serial number " + quotedForMessage(serial) + " " + problem);
            usable = false;
        }
        if (usable) list.rooms.push_back({room, serial, row.line});
    }
    // Any problem discards the rooms already gathered.
    if (!problems.empty()) return {{}, joinedLines(problems), {}};
    // A file holding only a heading, blank lines or comments ends here.
    if (list.rooms.empty()) return {{}, "the room list " + name + " names no room", {}};
    // The note is added only for a list that had a heading row.
    if (headingFound) list.notes.push_back(columnsNote(name, headingRow, columns));
    // With a heading row this note never appears, because extraColumns is only set when no heading
    // was found.
    if (extraColumns)
        list.notes.push_back("The room list " + name +
                             " has no heading row: only its first column is read, as rooms; "
                             "each unit keeps its own serial number. A heading row naming the "
                             "columns room and serial gives serial numbers.");
    return list;
}

}  // namespace quarvo
