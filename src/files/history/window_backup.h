#pragma once
// The window's backups: after a complete READ and after a STORE that
// verified, what the unit holds goes into the history folder. One that
// cannot be kept is said in a box of its own, after the operation's boxes.

#include "core/context.h"
#include "core/device/operation_outcome.h"

namespace quarvo {

// READ from Device's outcome: Done keeps a "read" backup.
void BackUpAfterRead(Context& ctx, const OperationOutcome& read);

// STORE into Device's outcome: verified keeps a "stored" backup.
void BackUpAfterStore(Context& ctx, const OperationOutcome& store);

}  // namespace quarvo
