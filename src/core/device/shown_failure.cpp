/*
 * Shows a failure box and returns a Failed outcome carrying that same text, so the two always
 * match.
 */
#include "core/device/shown_failure.h"

namespace quarvo {

OperationOutcome showFailure(Dialogs& dialogs, FailureCause cause, const std::string& box,
                             const std::string& title) {
    dialogs.message(box, title);
    return OperationOutcome::failed(cause, box);
}

}  // namespace quarvo
