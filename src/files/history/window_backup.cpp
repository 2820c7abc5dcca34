/*
 * Connects device operations to the backup store. backUpUnit writes the current unit state to
 * historyFolder() and shows its own message box when that fails. The after-read and after-store
 * hooks call it only for a done read or a verified store.
 */
#include "files/history/window_backup.h"

#include "files/history/history_folder.h"

namespace quarvo {

BackupResult backUpUnit(Context& ctx, BackupKind kind) {
    const std::filesystem::path folder = historyFolder();
    BackupResult kept =
        keepUnitBackup(ctx.state, ctx.controls.text(ctl::TxtPCSoftVersion), kind, folder);
    // The failure is both shown and returned; the operation's outcome itself is left as it was.
    if (!kept.result.ok()) ctx.dialogs.message(backupFailureMessage(folder, kept.result));
    return kept;
}

void backUpAfterRead(Context& ctx, const OperationOutcome& read) {
    if (read.isDone()) backUpUnit(ctx, BackupKind::Read);
}

void backUpAfterStore(Context& ctx, const OperationOutcome& store) {
    if (store.verified) backUpUnit(ctx, BackupKind::Stored);
}

}  // namespace quarvo
