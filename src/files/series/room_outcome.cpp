/*
 * Maps how a unit's READ or STORE ended to a RoomOutcome, and gives each kind its journal key and
 * its report sentence from one table, kWords. roomOutcomeOf works the kind out from a live
 * OperationOutcome. roomOutcomeOfRow reads it back from a journal row by matching the Outcome cell
 * against the same keys, so a key written by roomOutcomeKey reads back as its own kind. A kind not
 * found in the table falls back to the Failed entry.
 */
#include "files/series/room_outcome.h"

#include <array>
#include <utility>

#include "files/series/series_journal.h"

namespace quarvo {

namespace {

// One row of the table: the kind, the exact text kept in the journal's Outcome cell, and the
// sentence a report shows for it.
struct Words {
    RoomOutcome outcome;
    const char* key;
    const char* sentence;
};

// Each sentence says no more than was done.
constexpr std::array<Words, 12> kWords{{
    {RoomOutcome::Verified, "verified",
     "stored, read back and compared field by field: it holds the values shown"},
    {RoomOutcome::CutShort, "store cut short", "holds a mix of new and old values: store it again"},
    {RoomOutcome::LineLost, "line lost",
     "the connection to the unit was lost: not verified, store it again"},
    {RoomOutcome::NoAnswer, "no answer",
     "the unit did not answer in time: not verified, check the cable and store it again"},
    {RoomOutcome::WrongUnit, "wrong unit",
     "wrong unit: it was programmed as another room of this series; nothing was stored"},
    {RoomOutcome::OtherVersion, "other version",
     "the unit has another software version: nothing was stored"},
    {RoomOutcome::NotVerified, "not verified",
     "read back with values that differ from those stored: store it again"},
    {RoomOutcome::NotConfirmed, "not confirmed", "the store was not confirmed: nothing was stored"},
    {RoomOutcome::Failed, "failed", "not verified: see the system's text"},
    {RoomOutcome::Skipped, "skipped", "skipped after a failure: not verified"},
    {RoomOutcome::AlreadyRight, "already right",
     "read: it already held the new values, so nothing was stored"},
    {RoomOutcome::ProgrammedElsewhere, "programmed elsewhere",
     "the unit was programmed for another facility or room and was not taken for this one: "
     "nothing was stored"},
}};

// Searches the twelve entries in order; kWords[8] is the Failed entry, returned when nothing
// matches.
const Words& wordsOf(RoomOutcome outcome) {
    for (const Words& words : kWords)
        if (words.outcome == outcome) return words;
    return kWords[8];
}

}  // namespace

// The checks run in order of weight: a partial store beats every other cause, then a declined
// store, then success. Only Verified, CutShort, NotConfirmed, LineLost, NoAnswer, OtherVersion,
// NotVerified and Failed can come from here.
RoomOutcome roomOutcomeOf(const OperationOutcome& outcome) {
    if (outcome.partlyStored) return RoomOutcome::CutShort;
    if (outcome.result == OperationResult::Declined) return RoomOutcome::NotConfirmed;
    if (outcome.storeVerified()) return RoomOutcome::Verified;
    switch (outcome.cause) {
        case FailureCause::LineLost:
            return RoomOutcome::LineLost;
        case FailureCause::PortNotOpened:
        case FailureCause::PortClosed:
        case FailureCause::TimedOut:
            return RoomOutcome::NoAnswer;
        case FailureCause::Incompatible:
            return RoomOutcome::OtherVersion;
        case FailureCause::NotVerified:
            return RoomOutcome::NotVerified;
        // These causes have no kind of their own, so they fall through to Failed.
        case FailureCause::None:
        case FailureCause::WrongSequence:
        case FailureCause::FileProblem:
        case FailureCause::RefusedValues:
            break;
    }
    return RoomOutcome::Failed;
}

std::string roomOutcomeKey(RoomOutcome outcome) {
    return wordsOf(outcome).key;
}

// Keys compare exactly, case included. A journal without an Outcome column passes an empty cell,
// which matches no key, so from such a row only verified, skipped and Failed can be told apart.
RoomOutcome roomOutcomeOfRow(const std::string& outcomeCell, const std::string& resultCell) {
    for (const Words& words : kWords)
        if (outcomeCell == words.key) return words.outcome;
    if (resultCell == kJournalVerified) return RoomOutcome::Verified;
    if (resultCell == kJournalSkipped) return RoomOutcome::Skipped;
    return RoomOutcome::Failed;
}

std::string roomOutcomeSentence(RoomOutcome outcome) {
    return wordsOf(outcome).sentence;
}

bool isRefusal(RoomOutcome outcome) {
    return outcome == RoomOutcome::WrongUnit || outcome == RoomOutcome::OtherVersion ||
           outcome == RoomOutcome::ProgrammedElsewhere;
}

}  // namespace quarvo
