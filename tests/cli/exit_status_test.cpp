// quarvo-cli's exit status follows from the operation's outcome alone.

#include "cli/terminal/exit_status.h"

#include <gtest/gtest.h>

namespace quarvo::cli {
namespace {

// Each row pairs an outcome with the exit status exitStatusFor must return for it.
struct StatusCase {
    OperationOutcome outcome;
    ExitStatus status;
};

TEST(exitStatusFor, MapsEveryOutcome) {
    using C = FailureCause;
    // Only PortNotOpened gets kExitPortUnusable; declining and every other cause give kExitFailed,
    // whatever the message says. For example, WrongSequence with the text "TIMEOUT !" still maps
    // by its cause.
    const StatusCase cases[] = {
        {OperationOutcome::done(), kExitDone},
        {OperationOutcome::declined(), kExitFailed},
        {OperationOutcome::failed(C::PortNotOpened, "COM1 cannot be opened"), kExitPortUnusable},
        {OperationOutcome::failed(C::PortClosed), kExitFailed},
        {OperationOutcome::failed(C::LineLost, "lost"), kExitFailed},
        {OperationOutcome::failed(C::TimedOut, "TIMEOUT!"), kExitFailed},
        {OperationOutcome::failed(C::WrongSequence, "TIMEOUT !"), kExitFailed},
        {OperationOutcome::failed(C::Incompatible, "NOT COMPATIBLE"), kExitFailed},
        {OperationOutcome::failed(C::NotVerified, "FAILURE  in TxtRoomNr"), kExitFailed},
        {OperationOutcome::failed(C::FileProblem, "could not be read"), kExitFailed},
    };
    // The cause is printed as a number so that a failing row can be told apart from the others
    // that share kExitFailed.
    for (const StatusCase& c : cases)
        EXPECT_EQ(exitStatusFor(c.outcome), c.status) << static_cast<int>(c.outcome.cause);
}

// For a store, the verified flag outweighs the cause. A LineLost failure marked verified gives
// kExitDone, while the same failure unverified gives kExitFailed.
TEST(exitStatusFor, AStoreIsVerifiedByItsReadBackWhateverTheLineDidAfter) {
    OperationOutcome lostAfterVerify = OperationOutcome::failed(FailureCause::LineLost, "lost");
    lostAfterVerify.verified = true;
    EXPECT_EQ(exitStatusForStore(lostAfterVerify), kExitDone);
    EXPECT_EQ(exitStatusForStore(OperationOutcome::failed(FailureCause::LineLost, "lost")),
              kExitFailed);
    EXPECT_EQ(exitStatusForStore(OperationOutcome::declined()), kExitFailed);
}

// When a comparison could not read, exitStatusForUnread gives kExitUnreadable rather than
// kExitFailed. PortNotOpened still gives kExitPortUnusable.
TEST(exitStatusFor, AComparisonThatCouldNotReadIsNeitherSameNorDifferent) {
    EXPECT_EQ(exitStatusForUnread(OperationOutcome::failed(FailureCause::PortNotOpened)),
              kExitPortUnusable);
    for (const FailureCause cause : {FailureCause::FileProblem, FailureCause::TimedOut,
                                     FailureCause::LineLost, FailureCause::Incompatible})
        EXPECT_EQ(exitStatusForUnread(OperationOutcome::failed(cause, "why")), kExitUnreadable);
}

}  // namespace
}  // namespace quarvo::cli
