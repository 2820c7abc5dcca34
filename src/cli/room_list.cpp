/*
 * Turns the --rooms text into room entries, or into one error message with no rooms. ParseRoomList
 * takes the text as a CSV file when it names a regular file, else as a digits-dash-digits range,
 * else as a comma list. It then checks every entry against the unit's ten-character field, its
 * serial against the same length, and the room against earlier rooms. The first problem found ends
 * the parse.
 */
#include "cli/room_list.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>

namespace quarvo::cli {

namespace {

constexpr std::size_t kRoomLength = 10;      // one record of the unit
constexpr std::size_t kMostRooms = 10000;    // a range beyond this is a typing error

std::string trimmed(const std::string& text) {
    // Blanks, tabs, carriage returns and double quotes are stripped from both ends. This makes
    // quoted CSV fields and Windows line ends bare values. Text made only of these characters
    // gives an empty string.
    const std::size_t first = text.find_first_not_of(" \t\r\"");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\"");
    // For example, " \"0101\"\r" gives first 2 and last 5, so the result is "0101".
    return text.substr(first, last - first + 1);
}

std::vector<std::string> split(const std::string& text, const std::string& separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find_first_of(separators, start);
        // When no separator is left, at is npos, and npos - start as the length takes the rest of
        // the text. An empty text still yields one empty part, and adjacent separators yield empty
        // parts.
        parts.push_back(trimmed(text.substr(start, at - start)));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool allDigits(const std::string& text) {
    // An empty side, as in "-12" or "12-", keeps the text from being taken as a range.
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string checkRoom(const std::string& room) {
    if (room.empty()) return "an empty room";
    if (room.size() > kRoomLength)
        return "room '" + room + "' is longer than the unit's 10 characters";
    for (const char c : room) {
        const auto byte = static_cast<unsigned char>(c);
        // Control characters, DEL and double quotes are refused; bytes above 0x7f pass.
        if (byte < 0x20 || byte == 0x7f || c == '"') return "room '" + room + "' holds a character a room cannot";
    }
    return {};
}

RoomList range(const std::string& first, const std::string& last) {
    unsigned long from = 0;
    unsigned long to = 0;
    std::from_chars(first.data(), first.data() + first.size(), from);
    std::from_chars(last.data(), last.data() + last.size(), to);
    // For "0101-0160", from is 101 and to is 160, which gives 60 rooms.
    if (from > to) return {{}, "the range " + first + "-" + last + " runs backwards"};
    // The difference counts rooms minus one, so "0-9999" (10000 rooms) passes and "0-10000" is
    // refused.
    if (to - from >= kMostRooms) return {{}, "the range " + first + "-" + last + " is too long"};
    RoomList list;
    for (unsigned long number = from; number <= to; ++number) {
        std::string room = std::to_string(number);
        // Numbers are padded to the width of the first bound: 101 becomes "0101". A number wider
        // than that bound keeps its own width.
        if (room.size() < first.size()) room.insert(0, first.size() - room.size(), '0');
        list.rooms.push_back({room, {}});
    }
    return list;
}

RoomList csvFile(const std::string& path) {
    // The file is opened in binary, so a CR stays on each line and trimmed removes it.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "the room list " + path + " cannot be read"};
    RoomList list;
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = split(line, ",;");
        // split always returns at least one part, so fields[0] exists. Blank lines and lines
        // starting with # are skipped.
        if (fields[0].empty() || fields[0][0] == '#') continue;
        // A heading is recognised only before the first room.
        if (list.rooms.empty() && (fields[0] == "room" || fields[0] == "Room")) continue;  // heading
        list.rooms.push_back({fields[0], fields.size() > 1 ? fields[1] : std::string()});
    }
    return list;
}

}  // namespace

RoomList ParseRoomList(const std::string& text) {
    RoomList list;
    std::error_code error;
    const std::size_t dash = text.find('-');
    // The file test comes first, so a file named like "12-14" is read as a file. With the
    // error_code form, a failing test counts as "not a file" and throws nothing.
    if (std::filesystem::is_regular_file(text, error)) {
        list = csvFile(text);
    } else if (dash != std::string::npos && allDigits(text.substr(0, dash)) &&
               allDigits(text.substr(dash + 1))) {
        list = range(text.substr(0, dash), text.substr(dash + 1));
    } else {
        // Empty items, as in "12,,14" or after a trailing comma, are dropped.
        for (const std::string& room : split(text, ","))
            if (!room.empty()) list.rooms.push_back({room, {}});
    }
    // Errors from range or csvFile are returned unchanged.
    if (!list.error.empty()) return list;
    if (list.rooms.empty()) return {{}, "the room list names no room"};

    std::set<std::string> seen;
    for (const RoomEntry& entry : list.rooms) {
        if (const std::string problem = checkRoom(entry.room); !problem.empty()) return {{}, problem};
        if (entry.serial.size() > kRoomLength || entry.serial.find('"') != std::string::npos)
            return {{}, "the serial number for room " + entry.room + " does not fit the unit"};
        // insert reports false for a room already in the set.
        if (!seen.insert(entry.room).second)
            return {{}, "room " + entry.room + " comes twice: two units would get its number"};
    }
    return list;
}

}  // namespace quarvo::cli
