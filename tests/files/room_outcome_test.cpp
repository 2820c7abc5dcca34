// What became of a unit, from how its operation ended, in the words the
// journal keeps and the report shows.

#include "files/series/room_outcome.h"

#include <gtest/gtest.h>

#include "files/series/series_journal.h"

namespace quarvo {
namespace {

// A store cut short wins over the cause: partlyStored turns both a timeout and a lost line into
// CutShort, while the same causes without it give NoAnswer and LineLost. Each kind's key is then
// read back through roomOutcomeOfRow, and the result 'failed: x' is ignored whenever a key is
// present, even for the verified row.
TEST(RoomOutcome, EachEndHasItsKindAndAStoreCutShortComesFirst) {
    OperationOutcome verified = OperationOutcome::done();
    verified.verified = true;
    OperationOutcome cutShort = OperationOutcome::failed(FailureCause::TimedOut, "TIMEOUT!");
    cutShort.partlyStored = true;
    OperationOutcome cutShortLineLost = OperationOutcome::failed(FailureCause::LineLost);
    cutShortLineLost.partlyStored = true;
    const struct {
        OperationOutcome outcome;
        RoomOutcome kind;
        const char* key;
    } cases[] = {
        {verified, RoomOutcome::Verified, "verified"},
        {cutShort, RoomOutcome::CutShort, "store cut short"},
        {cutShortLineLost, RoomOutcome::CutShort, "store cut short"},
        {OperationOutcome::failed(FailureCause::LineLost), RoomOutcome::LineLost, "line lost"},
        {OperationOutcome::failed(FailureCause::TimedOut), RoomOutcome::NoAnswer, "no answer"},
        {OperationOutcome::failed(FailureCause::Incompatible), RoomOutcome::OtherVersion,
         "other version"},
        {OperationOutcome::failed(FailureCause::NotVerified), RoomOutcome::NotVerified,
         "not verified"},
        {OperationOutcome::declined(), RoomOutcome::NotConfirmed, "not confirmed"},
        {OperationOutcome::failed(FailureCause::FileProblem), RoomOutcome::Failed, "failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(roomOutcomeOf(c.outcome), c.kind);
        EXPECT_EQ(roomOutcomeKey(c.kind), c.key);
        EXPECT_EQ(roomOutcomeOfRow(c.key, "failed: x"), c.kind);  // the key read back
    }
    EXPECT_EQ(roomOutcomeSentence(RoomOutcome::CutShort),
              "holds a mix of new and old values: store it again");
}

// With an empty outcome cell, the kind comes from the result text: the verified and skipped
// constants map to their kinds, and 'failed: TIMEOUT' gives the plain Failed, not NoAnswer.
TEST(RoomOutcome, AnOlderRowWithoutAnOutcomeIsReadFromItsResult) {
    EXPECT_EQ(roomOutcomeOfRow("", kJournalVerified), RoomOutcome::Verified);
    EXPECT_EQ(roomOutcomeOfRow("", "failed: TIMEOUT"), RoomOutcome::Failed);
    EXPECT_EQ(roomOutcomeOfRow("", kJournalSkipped), RoomOutcome::Skipped);
    // WrongUnit counts as a refusal; a store cut short does not.
    EXPECT_TRUE(isRefusal(RoomOutcome::WrongUnit));
    EXPECT_FALSE(isRefusal(RoomOutcome::CutShort));
}

}  // namespace
}  // namespace quarvo
