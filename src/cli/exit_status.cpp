/*
 * Turns an operation's outcome into the process exit status: Done gives 0, refused values give
 * usage, a port that would not open gives 3, and other ends give 1. A store counts as done once
 * its read-back verified, and an unread file or unit has its own status.
 */
#include "cli/exit_status.h"

namespace quarvo::cli {

ExitStatus ExitStatusFor(const OperationOutcome& outcome) {
    switch (outcome.result) {
        case OperationResult::Done:
            return kExitDone;
        case OperationResult::Declined:
            return kExitFailed;
        case OperationResult::Failed:
            if (outcome.cause == FailureCause::RefusedValues) return kExitUsage;
            return outcome.cause == FailureCause::PortNotOpened ? kExitPortUnusable : kExitFailed;
    }
    // Reached only when result holds a value outside the three cases above.
    return kExitFailed;
}

// A verified store gives kExitDone whatever result the outcome carries; an unverified one is
// mapped as any other outcome.
ExitStatus ExitStatusForStore(const OperationOutcome& stored) {
    return stored.storeVerified() ? kExitDone : ExitStatusFor(stored);
}

// The result is not looked at here. Any cause other than refused values or an unopened port gives
// kExitUnreadable, even on a Done outcome.
ExitStatus ExitStatusForUnread(const OperationOutcome& read) {
    if (read.cause == FailureCause::RefusedValues) return kExitUsage;
    return read.cause == FailureCause::PortNotOpened ? kExitPortUnusable : kExitUnreadable;
}

}  // namespace quarvo::cli
