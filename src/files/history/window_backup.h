#pragma once
// The backups of the window and quarvo-cli: after a complete READ and after a
// STORE that verified, what the unit holds goes into the history folder. One
// that cannot be kept is said in a box of its own, after the operation's boxes.

#include "core/context.h"
#include "core/device/operation_outcome.h"
#include "files/history/unit_backup.h"

namespace quarvo {

// Keeps what the unit holds now as a backup of `kind`; a failure is said in a
// box of its own. The file kept, or the failure.
BackupResult backUpUnit(Context& ctx, BackupKind kind);

// READ from Device's outcome: Done keeps a "read" backup.
void backUpAfterRead(Context& ctx, const OperationOutcome& read);

// STORE into Device's outcome: verified keeps a "stored" backup.
void backUpAfterStore(Context& ctx, const OperationOutcome& store);

}  // namespace quarvo
