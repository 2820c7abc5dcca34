#include "files/history/window_backup.h"

#include "files/history/history_folder.h"

namespace quarvo {

BackupResult BackUpUnit(Context& ctx, BackupKind kind) {
    const std::filesystem::path folder = HistoryFolder();
    BackupResult kept =
        KeepUnitBackup(ctx.state, ctx.controls.text(ctl::TxtPCSoftVersion), kind, folder);
    if (!kept.result.ok()) ctx.dialogs.message(BackupFailureMessage(folder, kept.result));
    return kept;
}

void BackUpAfterRead(Context& ctx, const OperationOutcome& read) {
    if (read.isDone()) BackUpUnit(ctx, BackupKind::Read);
}

void BackUpAfterStore(Context& ctx, const OperationOutcome& store) {
    if (store.verified) BackUpUnit(ctx, BackupKind::Stored);
}

}  // namespace quarvo
