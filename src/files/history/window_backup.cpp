#include "files/history/window_backup.h"

#include "files/history/history_folder.h"
#include "files/history/unit_backup.h"

namespace quarvo {

namespace {

void backUp(Context& ctx, BackupKind kind) {
    const std::filesystem::path folder = HistoryFolder();
    const BackupResult kept =
        KeepUnitBackup(ctx.state, ctx.controls.text(ctl::TxtPCSoftVersion), kind, folder);
    if (!kept.result.ok()) ctx.dialogs.message(BackupFailureMessage(folder, kept.result));
}

}  // namespace

void BackUpAfterRead(Context& ctx, const OperationOutcome& read) {
    if (read.isDone()) backUp(ctx, BackupKind::Read);
}

void BackUpAfterStore(Context& ctx, const OperationOutcome& store) {
    if (store.verified) backUp(ctx, BackupKind::Stored);
}

}  // namespace quarvo
