/*
 * Checks room and serial number text against the unit's field limits and returns a reason for a
 * message, or an empty string when the text passes; quotedForMessage shows the offending value
 * byte by byte.
 */
#include "files/series/room_rules.h"

#include <cstdio>

#include "core/text/windows1252.h"

namespace quarvo {

bool isRoomNumber(std::string_view text) {
    return roomNumberProblem(text).empty();
}

// The digit check runs before the length check, so both "12a" and "1234567890ab" report a
// non-digit. Only an all-digit text longer than kRoomFieldLength reports its length.
std::string roomNumberProblem(std::string_view room) {
    if (room.empty()) return "is empty";
    for (const char c : room)
        if (c < '0' || c > '9') return "has a character other than the digits 0-9";
    if (room.size() > kRoomFieldLength) return "has more than 10 digits";
    return {};
}

std::string serialNumberProblem(std::string_view serial) {
    // The length counts bytes, and each byte is taken as one Windows-1252 character.
    if (serial.size() > kSerialFieldLength) return "has more than 10 characters";
    for (const char c : serial) {
        // A control character: below blank, DEL, and the five bytes Windows-1252
        // leaves unassigned, which stand for C1 control characters.
        const char32_t character = windows1252Character(static_cast<unsigned char>(c));
        if (character < 0x20 || (character >= 0x7F && character <= 0x9F))
            return "holds a control character or one the unit cannot hold";
        if (c == '"') return "holds a double quote";
    }
    return {};
}

std::string quotedForMessage(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // UTF-8 text shows as its bytes: "é" becomes \xC3\xA9.
        if (byte < 0x20 || byte >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace quarvo
