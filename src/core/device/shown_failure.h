#pragma once
// An operation that ends with a failure shows its box and names that box in
// its outcome, in one step, so the two never disagree.

#include <string>

#include "core/device/operation_outcome.h"
#include "core/platform/dialogs.h"

namespace quarvo {

OperationOutcome showFailure(Dialogs& dialogs, FailureCause cause, const std::string& box,
                             const std::string& title = kAppTitle);

}  // namespace quarvo
