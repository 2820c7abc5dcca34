#pragma once
// The rooms of a series, from --rooms: a range "0101-0160" (width and
// leading zeros kept), a comma list "12,14,15", or a CSV file with a room and
// optionally a serial number per line.

#include <string>
#include <vector>

namespace quarvo::cli {

struct RoomEntry {
    std::string room;
    std::string serial;  // empty: the unit keeps its own
};

struct RoomList {
    std::vector<RoomEntry> rooms;
    std::string error;  // why the list cannot be used; empty when it can
};

// A room is 1 to 10 characters (what the unit's field holds), printable,
// without double quotes; no room may come twice.
RoomList ParseRoomList(const std::string& list);

}  // namespace quarvo::cli
