#pragma once
// quarvo-cli's exit statuses, for scripts, and what each operation outcome
// means among them.

#include "core/device/operation_outcome.h"

namespace quarvo::cli {

enum ExitStatus : int {
    kExitDone = 0,          // read complete; store verified; diff: the same
    kExitFailed = 1,        // the unit or the file ended the operation otherwise; diff: different
    kExitUsage = 2,         // the command line, or a room list or journal it names, is refused
                            // before any unit is touched
    kExitPortUnusable = 3,  // the port could not be opened
    kExitUnreadable = 4,    // diff, store --dry-run: a file or unit could not be read
};

// Done gives 0 (a store is Done only once verified), values the green area's
// rules refuse 2 (they are refused before any unit is touched), a port that
// could not be opened 3, any other end 1.
ExitStatus exitStatusFor(const OperationOutcome& outcome);

// A STORE by the one rule of OperationOutcome::storeVerified(): 0 when
// verified (a line lost afterwards is said, and changes nothing), else as
// exitStatusFor.
ExitStatus exitStatusForStore(const OperationOutcome& stored);

// A comparison (diff, store --dry-run) that could not read one side: 2 for a
// palette whose values are refused, 3 for a port that could not be opened,
// else 4, so that none is taken for "different" (1).
ExitStatus exitStatusForUnread(const OperationOutcome& read);

}  // namespace quarvo::cli
