#pragma once
// quarvo-cli's exit statuses, for scripts.

namespace quarvo::cli {

enum ExitStatus : int {
    kExitDone = 0,          // read complete; store verified
    kExitFailed = 1,        // the unit or the file ended the operation otherwise
    kExitUsage = 2,         // the command line is not understood
    kExitPortUnusable = 3,  // the port could not be opened
};

}  // namespace quarvo::cli
