/*
 * Lists the backup files of a folder and matches them against a room or serial number. listHistory
 * walks the folder once and keeps the regular files whose names parseHistoryFileName accepts,
 * filtered by room and serial. It then sorts them by a key built once per entry: stamp, copy
 * number and file name, all descending. shownBackupTime and backupMatches read only the parsed
 * name, never the file itself.
 */
#include "files/history/history_list.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <tuple>
#include <utility>

#include "files/common/utf8_path.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

// A stamp longer than this carries a "-N" copy suffix, so the sort key looks for its dash from
// this offset on and shownBackupTime cuts there.
constexpr std::size_t kStampLength = 17;  // "2026-03-15_104233"

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "0214" and "214" are the same room: a room list or a unit may write it
// either way. One digit stays, so "0" is still a room.
std::string_view withoutLeadingZeros(std::string_view room) {
    while (room.size() > 1 && room.front() == '0') room.remove_prefix(1);
    return room;
}

// The typed room is made safe first, since the parsed name holds the safe form. Both sides then
// lose leading zeros and letter case, so "0214" and "214" match but "1214" does not.
bool sameRoom(const std::string& named, const std::string& typed) {
    return lowerCase(std::string(withoutLeadingZeros(named))) ==
           lowerCase(std::string(withoutLeadingZeros(safeNamePart(typed))));
}

}  // namespace

std::vector<HistoryEntry> listHistory(const fs::path& folder, const std::string& room,
                                      const std::string& serial) {
    std::vector<HistoryEntry> entries;
    std::error_code error;
    // With the error_code overloads, failures end the loop quietly: a folder that cannot be opened
    // gives an empty list, and a later failure keeps what was listed so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // The error_code overload reports false on failure, so an entry whose status cannot be
        // read is passed over like any other non-file.
        if (!it->is_regular_file(error)) continue;
        const std::optional<HistoryName> name =
            parseHistoryFileName(utf8FromPath(it->path().filename()));
        if (!name) continue;
        if (!room.empty() && !sameRoom(name->room, room)) continue;
        if (!serial.empty() && lowerCase(name->serial) != lowerCase(safeNamePart(serial))) continue;
        entries.push_back({it->path(), *name});
    }
    // Date and time sort as text; a further copy of the same second is newer.
    // The keys are worked out once: a folder holds thousands of backups.
    auto key = [](const HistoryEntry& entry) {
        const std::string& stamp = entry.name.stamp;
        const std::size_t dash = stamp.find('-', kStampLength);
        // "2026-03-15_104233-2" gives copy 2, and a stamp without the dash counts as copy 1.
        // Sorted descending, the plain file therefore comes after its further copies of that
        // second.
        const int copy = dash == std::string::npos ? 1 : std::atoi(stamp.c_str() + dash + 1);
        // File names in one folder differ, so the file name makes every key unique and fixes the
        // order even where stamp and copy are equal.
        return std::make_tuple(stamp.substr(0, kStampLength), copy,
                               utf8FromPath(entry.file.filename()));
    };
    using Keyed = std::pair<decltype(key(entries.front())), std::size_t>;
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) keyed.emplace_back(key(entries[i]), i);
    // Descending on the whole tuple puts the newest second first and, within it, the highest copy
    // first.
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.first > b.first; });
    std::vector<HistoryEntry> sorted;
    sorted.reserve(entries.size());
    // The sort moves only keys and indexes; each entry is then moved once into its place.
    for (const Keyed& k : keyed) sorted.push_back(std::move(entries[k.second]));
    entries = std::move(sorted);
    return entries;
}

std::string shownBackupTime(const HistoryEntry& entry) {
    const std::string& stamp = entry.name.stamp;
    // A stamp shorter than the fixed length is shown as it stands. Otherwise "2026-03-15_104233-2"
    // becomes "2026-03-15 10:42:33", and the copy suffix is dropped.
    if (stamp.size() < kStampLength) return stamp;
    return stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(13, 2) + ":" +
           stamp.substr(15, 2);
}

bool backupMatches(const HistoryEntry& entry, std::string_view roomOrSerial) {
    while (!roomOrSerial.empty() && roomOrSerial.front() == ' ') roomOrSerial.remove_prefix(1);
    while (!roomOrSerial.empty() && roomOrSerial.back() == ' ') roomOrSerial.remove_suffix(1);
    // Only spaces are trimmed, so a text of spaces alone matches every backup.
    if (roomOrSerial.empty()) return true;
    const std::string wanted = lowerCase(safeNamePart(roomOrSerial));
    // Three tests follow: the room holds the text anywhere; or the room without leading zeros
    // starts with the text without leading zeros; or the serial holds the text anywhere.
    const std::string room = lowerCase(entry.name.room);
    // "0214" typed finds room 214, as "214" finds room 0214; it does not find 1214.
    return room.find(wanted) != std::string::npos ||
           withoutLeadingZeros(room).substr(0, withoutLeadingZeros(wanted).size()) ==
               withoutLeadingZeros(wanted) ||
           lowerCase(entry.name.serial).find(wanted) != std::string::npos;
}

}  // namespace quarvo
