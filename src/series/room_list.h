#pragma once
// The rooms of a series, from --rooms: a range "0101-0160" (width and
// leading zeros kept), a list "12,14,15" (whose items may be ranges), or a
// room list file (see files/series/room_list_file.h). Every room is a room
// number as the window's room field takes it (1 to 10 of the digits 0-9),
// no room comes twice and no serial number is given to two rooms.

#include <string>
#include <vector>

#include "files/series/room_list_file.h"

namespace quarvo::series {

using quarvo::RoomEntry;
using quarvo::RoomList;  // typed or read from a file, the same three parts

RoomList parseRoomList(const std::string& list);

}  // namespace quarvo::series
