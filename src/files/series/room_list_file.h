#pragma once
// A room list as a spreadsheet saves it: a CSV file with a byte-order mark or
// without, "," ";" or tab between the fields, quoted cells, UTF-8 or
// Windows-1252. A heading row names the columns (room, serial; others are
// ignored); without one the file is one room per line, first column only.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace quarvo {

struct RoomEntry {
    std::string room;
    std::string serial;    // empty: the unit keeps its own
    std::size_t line = 0;  // in the room list file; 0 for a room given on the command line
};

struct RoomList {
    std::vector<RoomEntry> rooms;
    std::string error;               // "rooms.csv, line 3: ..."; empty when the list can be used
    std::vector<std::string> notes;  // what the installer should know about how it was read
};

// Every room and serial number is checked by the rules of the window's
// fields (room_rules.h); the first that breaks one is the error, naming the
// file, the line and the value. A first line that is neither a heading with a
// room column nor a room number is an error, not a room.
RoomList readRoomListFile(const std::filesystem::path& file);

// Whether a heading cell names the room or the serial column ("Room",
// "Room number", "Zimmer"; "serial", "Serial number"), in any case.
bool isRoomHeading(const std::string& cell);
bool isSerialHeading(const std::string& cell);

}  // namespace quarvo
