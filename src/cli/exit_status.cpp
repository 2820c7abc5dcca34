#include "cli/exit_status.h"

namespace quarvo::cli {

ExitStatus ExitStatusFor(const OperationOutcome& outcome) {
    switch (outcome.result) {
        case OperationResult::Done:
            return kExitDone;
        case OperationResult::Declined:
            return kExitFailed;
        case OperationResult::Failed:
            return outcome.cause == FailureCause::PortNotOpened ? kExitPortUnusable : kExitFailed;
    }
    return kExitFailed;
}

ExitStatus ExitStatusForStore(const OperationOutcome& stored) {
    return stored.storeVerified() ? kExitDone : ExitStatusFor(stored);
}

ExitStatus ExitStatusForUnread(const OperationOutcome& read) {
    return read.cause == FailureCause::PortNotOpened ? kExitPortUnusable : kExitUnreadable;
}

}  // namespace quarvo::cli
