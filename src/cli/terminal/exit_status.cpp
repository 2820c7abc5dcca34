/*
 * Maps operation outcomes onto quarvo-cli's exit statuses. The store and unread variants build on
 * the rules of exitStatusFor.
 */
#include "cli/terminal/exit_status.h"

namespace quarvo::cli {

ExitStatus exitStatusFor(const OperationOutcome& outcome) {
    switch (outcome.result) {
        case OperationResult::Done:
            return kExitDone;
        case OperationResult::Declined:
            return kExitFailed;
        case OperationResult::Failed:
            // Refused values are tested first and give 2; a port that could not be opened gives 3.
            if (outcome.cause == FailureCause::RefusedValues) return kExitUsage;
            return outcome.cause == FailureCause::PortNotOpened ? kExitPortUnusable : kExitFailed;
    }
    // Reached only when result holds a value outside the listed cases.
    return kExitFailed;
}

ExitStatus exitStatusForStore(const OperationOutcome& stored) {
    return stored.storeVerified() ? kExitDone : exitStatusFor(stored);
}

ExitStatus exitStatusForUnread(const OperationOutcome& read) {
    // Any cause other than these gives 4, so a failed read is never reported as 1.
    if (read.cause == FailureCause::RefusedValues) return kExitUsage;
    return read.cause == FailureCause::PortNotOpened ? kExitPortUnusable : kExitUnreadable;
}

}  // namespace quarvo::cli
