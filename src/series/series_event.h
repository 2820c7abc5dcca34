#pragma once
// What a series tells its front end at each turn, with the data a front end
// shows: which room to connect, which unit to take off, a wrong unit, a room
// failed and why. A front end that only prints lines takes the series' own
// sentence for each (sentenceOf); a window sets its prompt from the data,
// never by reading a sentence back.

#include <cstddef>
#include <string>

namespace quarvo::series {

enum class SeriesEventKind {
    ConnectRoom,     // connect the unit of `room` (`number` of `total`)
    DisconnectRoom,  // the unit of `room` is done: take it off
    WrongUnit,       // the unit connected for `room` is not its unit; `reason` says why
    RoomFailed,      // `room` failed for `reason`: retry, skip or stop
    // The unit connected for `room` was programmed for another facility or
    // room (`heldFacility`, `heldRoom`): asked whether to store it anyway.
    ProgrammedElsewhere,
};

struct SeriesEvent {
    SeriesEventKind kind = SeriesEventKind::ConnectRoom;
    std::string room;
    std::size_t number = 0;  // ConnectRoom: 1-based place in the list
    std::size_t total = 0;
    std::string reason;             // WrongUnit, RoomFailed
    bool lineLost = false;          // RoomFailed: the line died under the unit's transfer
    std::string heldFacility = {};  // ProgrammedElsewhere: as the unit held them
    std::string heldRoom = {};
};

// The series' own line(s) for `event`, as a terminal prints them; empty for
// an event the front end's question says itself (RoomFailed).
std::string sentenceOf(const SeriesEvent& event);

}  // namespace quarvo::series
