#pragma once
// Where one room of a series stands, as a table of the rooms shows it.

#include <string>

namespace quarvo::series {

enum class RoomStage {
    Waiting,          // not reached yet, or waiting for its unit
    Connecting,       // its unit is asked for
    Reading,          // READ of what the unit holds
    Storing,          // STORE, read-back and Verify
    Verified,         // stored and verified in this run
    AlreadyVerified,  // verified by an earlier run, as the journal says
    Failed,           // `reason` says why
    Skipped,          // skipped after a failure
    NotReached,       // the series stopped before it
};

struct RoomProgress {
    RoomStage stage = RoomStage::Waiting;
    std::string serial;  // the serial number read from its unit; empty before
    std::string time;    // when the stage was reached, "2026-03-15 10:42:33"
    std::string reason;  // Failed: the box that said why
    // What its unit held when read, trailing blanks dropped; empty before.
    std::string heldRoom = {};
    std::string heldSerial = {};
    std::string heldFacility = {};
};

// "waiting", "reading", "verified", ...: as a table cell and a screen reader say it.
std::string roomStageWord(RoomStage stage);

}  // namespace quarvo::series
