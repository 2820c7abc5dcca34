// quarvo-cli's exit status follows from the operation's outcome alone.

#include "cli/exit_status.h"

#include <gtest/gtest.h>

namespace quarvo::cli {
namespace {

struct StatusCase {
    OperationOutcome outcome;
    ExitStatus status;
};

TEST(ExitStatusFor, MapsEveryOutcome) {
    using C = FailureCause;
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
    for (const StatusCase& c : cases)
        EXPECT_EQ(ExitStatusFor(c.outcome), c.status) << static_cast<int>(c.outcome.cause);
}

}  // namespace
}  // namespace quarvo::cli
