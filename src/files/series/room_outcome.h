#pragma once
// What became of a unit in a series, in the installer's and the manager's
// words: one kind per journal row (its Outcome column), worked out from how
// the operation ended, and a sentence for each kind. The system's own text
// (the box that said why) stays in the row's Result beside it.

#include <string>

#include "core/device/operation_outcome.h"

namespace quarvo {

enum class RoomOutcome {
    Verified,      // stored, read back and compared field by field
    CutShort,      // the store ended after some records: old and new values mixed
    LineLost,      // the line to the unit was lost
    NoAnswer,      // the unit did not answer in time, or the port failed
    WrongUnit,     // the unit was programmed as another room of the series: refused
    OtherVersion,  // the unit has another software version: refused
    NotVerified,   // read back, but its values differ from those stored
    NotConfirmed,  // the store was not confirmed
    Failed,        // any other failure (a file, a value refused)
    Skipped,       // the installer went on after a failure
    AlreadyRight,  // a change series found every new value held: nothing stored
    // the unit held another facility or room and was not taken for this one: refused
    ProgrammedElsewhere,
};

// A failed room's kind from how its READ or STORE ended: a store cut short
// before anything else, since it leaves the unit half-programmed.
RoomOutcome roomOutcomeOf(const OperationOutcome& outcome);

// The journal's cell: "verified", "store cut short", ...
std::string roomOutcomeKey(RoomOutcome outcome);

// A row's kind from its Outcome cell, or from its Result in an older journal
// that keeps none.
RoomOutcome roomOutcomeOfRow(const std::string& outcomeCell, const std::string& resultCell);

// "holds a mix of new and old values: store it again", ...
std::string roomOutcomeSentence(RoomOutcome outcome);

// Refused: nothing was stored because the unit was not the one for the room.
bool isRefusal(RoomOutcome outcome);

}  // namespace quarvo
