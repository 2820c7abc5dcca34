#pragma once
// What a series may put into a unit's room and serial number fields: what the
// window's green fields take. The room field takes only the digits 0-9, up to
// ten; the serial number field any character the unit can hold, up to ten.

#include <string>
#include <string_view>

namespace quarvo {

inline constexpr std::size_t kRoomFieldLength = 10;  // one record of the unit
inline constexpr std::size_t kSerialFieldLength = 10;

// 1 to 10 of the digits 0-9.
bool isRoomNumber(std::string_view text);

// Why `room` cannot be a room number ("has a character other than the
// digits 0-9", ...); empty when it can.
std::string roomNumberProblem(std::string_view room);

// Why `serial` cannot be stored as a serial number: longer than 10
// characters, a control character, or a double quote (a backup palette could
// not hold it); empty when it can. An empty serial is fine: the unit keeps
// its own.
std::string serialNumberProblem(std::string_view serial);

// `text` in double quotes for a message, control characters and bytes of
// 0x7F and above as \xHH, so that what a file held shows exactly.
std::string quotedForMessage(std::string_view text);

}  // namespace quarvo
