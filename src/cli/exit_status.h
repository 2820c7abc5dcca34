#pragma once
// quarvo-cli's exit statuses, for scripts, and what each operation outcome
// means among them.

#include "core/device/operation_outcome.h"

namespace quarvo::cli {

enum ExitStatus : int {
    kExitDone = 0,          // read complete; store verified; diff: the same
    kExitFailed = 1,        // the unit or the file ended the operation otherwise
    kExitUsage = 2,         // the command line is not understood
    kExitPortUnusable = 3,  // the port could not be opened
};

// Done gives 0 (a store is Done only once verified), a port that could not be
// opened 3, any other end 1.
ExitStatus ExitStatusFor(const OperationOutcome& outcome);

}  // namespace quarvo::cli
