/*
 * Turns the --rooms text into a list of room entries. parseRoomList first decides whether the text
 * names an existing file or looks like a file name; if so, the room list file reader takes it.
 * Otherwise typedRooms splits the text at commas and expands dash ranges through addRange. Either
 * way the result must name at least one room and pass the duplicate check. Any problem gives back
 * a list with no rooms and only the first message.
 */
#include "series/room_list.h"

#include <charconv>
#include <filesystem>
#include <map>

#include "files/common/utf8_path.h"
#include "files/series/room_rules.h"

namespace quarvo::series {

namespace {

constexpr std::size_t kMostRooms = 10000;  // a range beyond this is a typing error

std::string trimmed(const std::string& text) {
    // Only spaces and tabs are trimmed; an all-blank item becomes empty and typedRooms passes over
    // it.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A room list file is named with a folder or an extension ("rooms.csv");
// anything else is rooms typed on the command line.
bool looksLikeFileName(const std::string& text) {
    // Any dot, slash or backslash counts, so "0101-0160" has none and is read as typed rooms.
    return text.find_first_of("./\\") != std::string::npos;
}

std::string badRoom(const std::string& room, const std::string& problem) {
    return "--rooms: room " + quotedForMessage(room) + " " + problem +
           " (a room number is 1 to 10 of the digits 0-9)";
}

// "0101-0103" -> 0101 0102 0103, appended to `rooms`; why not, or empty.
std::string addRange(const std::string& first, const std::string& last,
                     std::vector<RoomEntry>& rooms) {
    // Both ends are checked before parsing, so from_chars below only sees 1 to 10 digits, which
    // fit in unsigned long long.
    for (const std::string& end : {first, last})
        if (const std::string problem = roomNumberProblem(end); !problem.empty())
            return badRoom(end, problem);
    unsigned long long from = 0;
    unsigned long long to = 0;
    std::from_chars(first.data(), first.data() + first.size(), from);
    std::from_chars(last.data(), last.data() + last.size(), to);
    const std::string range = first + "-" + last;
    if (from > to) return "--rooms: the range " + range + " runs backwards";
    // A range holds to - from + 1 rooms, so at most 10000: "0-9999" is taken, "0-10000" is
    // refused.
    if (to - from >= kMostRooms) return "--rooms: the range " + range + " is too long";
    for (unsigned long long number = from; number <= to; ++number) {
        std::string room = std::to_string(number);
        // Each number is zero-padded to the first end's width: "0098-0101" gives 0098, 0099, 0100,
        // 0101, while "98-101" gives 98, 99, 100, 101.
        if (room.size() < first.size()) room.insert(0, first.size() - room.size(), '0');
        if (const std::string problem = roomNumberProblem(room); !problem.empty())
            return badRoom(room, problem);
        rooms.push_back({room, {}, 0});
    }
    return {};
}

RoomList typedRooms(const std::string& text) {
    RoomList list;
    std::size_t start = 0;
    // Using <= lets the item after the last comma be read: "12,14," yields "12", "14" and an empty
    // item that is skipped. An empty text yields one empty item and no rooms.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = trimmed(text.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;
        // Only the first dash splits the item; any later dash stays in the last end's text and
        // goes through its room number check.
        const std::size_t dash = item.find('-');
        if (dash == std::string::npos) {
            if (const std::string problem = roomNumberProblem(item); !problem.empty())
                return {{}, badRoom(item, problem), {}};
            list.rooms.push_back({item, {}, 0});
        } else if (const std::string problem = addRange(trimmed(item.substr(0, dash)),
                                                        trimmed(item.substr(dash + 1)), list.rooms);
                   !problem.empty()) {
            return {{}, problem, {}};
        }
    }
    return list;
}

std::string where(const RoomEntry& entry, const std::string& file) {
    return entry.line == 0 ? "--rooms" : file + ", line " + std::to_string(entry.line);
}

// No room twice, no serial number for two rooms: two units would be
// programmed alike.
std::string duplicates(const std::vector<RoomEntry>& rooms, const std::string& file) {
    std::map<std::string, const RoomEntry*> seenRooms;
    std::map<std::string, const RoomEntry*> seenSerials;
    for (const RoomEntry& entry : rooms) {
        // emplace keeps the first entry, so the message can name both the repeat and the earlier
        // place.
        if (const auto [at, added] = seenRooms.emplace(entry.room, &entry); !added)
            return where(entry, file) + ": room " + entry.room + " comes twice (also " +
                   where(*at->second, file) + "): two units would get its number";
        // Rooms without a serial number are not compared with each other.
        if (entry.serial.empty()) continue;
        if (const auto [at, added] = seenSerials.emplace(entry.serial, &entry); !added)
            return where(entry, file) + ": serial number " + quotedForMessage(entry.serial) +
                   " is given to room " + at->second->room + " too";
    }
    return {};
}

}  // namespace

RoomList parseRoomList(const std::string& text) {
    RoomList list;
    std::error_code error;
    const std::filesystem::path file = pathFromUtf8(text);
    // With the error_code overload, a path that cannot be checked counts as no file instead of
    // throwing.
    const bool isFile = std::filesystem::is_regular_file(file, error);
    if (!isFile && !looksLikeFileName(text)) {
        list = typedRooms(text);
    } else {
        list = readRoomListFile(file);
        // The hint is added only when the text looked like a file name but names no existing file.
        if (!isFile && !list.error.empty())
            list.error +=
                " (--rooms takes a room list file, or room numbers such as "
                "0101-0160 or 12,14,15)";
    }
    if (!list.error.empty()) return {{}, list.error, {}};
    if (list.rooms.empty()) return {{}, "--rooms names no room", {}};
    // Only an existing file lends its name to messages; typed rooms pass an empty name and are
    // placed as --rooms.
    if (std::string problem = duplicates(list.rooms, isFile ? text : std::string());
        !problem.empty())
        return {{}, std::move(problem), {}};
    return list;
}

}  // namespace quarvo::series
