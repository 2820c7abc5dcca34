/*
 * Builds and takes apart backup file names of the form stamp, "_room-", room, "_serial-", serial,
 * "_", kind word, ".pal". historyFileName composes them from stampNamePart and safeNamePart.
 * parseHistoryFileName works back from the end: first the extension, then the kind, then the two
 * tags. Safe parts may themselves hold '_' and '-', so the parser relies on the tags rather than
 * splitting at every underscore.
 */
#include "files/history/history_name.h"

#include <cstdio>

namespace quarvo {

namespace {

constexpr std::size_t kMaxPartLength = 32;
constexpr std::string_view kExtension = ".pal";
constexpr std::string_view kRoomTag = "_room-";
constexpr std::string_view kSerialTag = "_serial-";

// Plain ASCII ranges, so the locale plays no part; each byte of a multi-byte UTF-8 character
// becomes '_'.
bool safeByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

}  // namespace

std::string_view backupKindWord(BackupKind kind) {
    return kind == BackupKind::Read ? "read" : "stored";
}

std::string safeNamePart(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string part;
    // The text is cut to the limit before bytes are replaced, so a part never exceeds 32 bytes.
    // Leading blanks become '_', and a text of blanks alone ends empty and becomes "none".
    for (const char c : text.substr(0, kMaxPartLength)) part += safeByte(c) ? c : '_';
    return part.empty() ? "none" : part;
}

std::string stampNamePart(const LocalTimeStamp& when, int copy) {
    // Year 2026, month 3, day 15, 10:42:33 give "2026-03-15_104233".
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d%02d%02d", when.year, when.month,
                  when.day, when.hour, when.minute, when.second);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "-" + string.
    std::string name = stamp;
    // Copy 1 and below add nothing, so the first file of a second has the bare stamp.
    if (copy > 1) {
        name += '-';
        name += std::to_string(copy);
    }
    return name;
}

std::string historyFileName(const LocalTimeStamp& when, std::string_view room,
                            std::string_view serial, BackupKind kind, int copy) {
    std::string name = stampNamePart(when, copy);
    name += kRoomTag;
    name += safeNamePart(room);
    name += kSerialTag;
    name += safeNamePart(serial);
    name += '_';
    name += backupKindWord(kind);
    name += kExtension;
    return name;
}

std::optional<HistoryName> parseHistoryFileName(std::string_view name) {
    if (name.size() <= kExtension.size() ||
        name.substr(name.size() - kExtension.size()) != kExtension)
        return std::nullopt;
    name.remove_suffix(kExtension.size());
    HistoryName parsed;
    // The kind word is the last part, so the last '_' before the extension always precedes it,
    // whatever the safe parts hold.
    const std::size_t kindAt = name.rfind('_');
    if (kindAt == std::string_view::npos) return std::nullopt;
    const std::string_view kind = name.substr(kindAt + 1);
    if (kind == "read")
        parsed.kind = BackupKind::Read;
    else if (kind == "stored")
        parsed.kind = BackupKind::Stored;
    else
        return std::nullopt;
    name = name.substr(0, kindAt);
    // Safe parts hold no "_room-" or "_serial-" of their own only by chance, so
    // the room is taken from the first tag and the serial from the last.
    const std::size_t roomAt = name.find(kRoomTag);
    const std::size_t serialAt = name.rfind(kSerialTag);
    // "_room-" holds no '_' after its first byte, so a "_serial-" found after it starts at or
    // beyond the room tag's end. This keeps the room length below from going negative.
    if (roomAt == std::string_view::npos || serialAt == std::string_view::npos || serialAt < roomAt)
        return std::nullopt;
    // For "2026-03-15_104233_room-0102_serial-QV-004217" this gives stamp "2026-03-15_104233",
    // room "0102" and serial "QV-004217". The stamp's content is not checked.
    parsed.stamp = std::string(name.substr(0, roomAt));
    parsed.room =
        std::string(name.substr(roomAt + kRoomTag.size(), serialAt - roomAt - kRoomTag.size()));
    parsed.serial = std::string(name.substr(serialAt + kSerialTag.size()));
    return parsed;
}

}  // namespace quarvo
