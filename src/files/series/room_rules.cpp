#include "files/series/room_rules.h"

#include <cstdio>

namespace quarvo {

bool IsRoomNumber(std::string_view text) {
    return RoomNumberProblem(text).empty();
}

std::string RoomNumberProblem(std::string_view room) {
    if (room.empty()) return "is empty";
    for (const char c : room)
        if (c < '0' || c > '9') return "has a character other than the digits 0-9";
    if (room.size() > kRoomFieldLength) return "has more than 10 digits";
    return {};
}

std::string SerialNumberProblem(std::string_view serial) {
    if (serial.size() > kSerialFieldLength) return "has more than 10 characters";
    for (const char c : serial) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
            byte == 0x90 || byte == 0x9D)
            return "holds a control character or one the unit cannot hold";
        if (c == '"') return "holds a double quote";
    }
    return {};
}

std::string QuotedForMessage(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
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
