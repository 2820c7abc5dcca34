// store: the palette into the headless green area as READ from Palette
// loads it, then STORE into Device with its read-back and Verify, and a
// backup of what the unit then holds. --dry-run reads the unit and shows what
// the store would change instead.

#include <cstdio>

#include "cli/commands.h"
#include "cli/device_session.h"
#include "cli/exit_status.h"
#include "cli/palette_date.h"
#include "cli/palette_slots.h"
#include "cli/slot_comparison.h"
#include "core/device/read_from_device.h"
#include "files/palette/palette_operations.h"

namespace quarvo::cli {

namespace {

OperationOutcome loadPalette(DeviceSession& session, const std::filesystem::path& file) {
    TerminalDialogs::Consent asked(session.dialogs(), kReadPaletteQuestion);  // --from asked for it
    return ReadPalette(session.controls(), session.dialogs(), file);
}

// Reads the unit as READ does and prints every slot the store would change.
int showChanges(DeviceSession& session) {
    const ParameterSet wouldStore = PackedGreenArea(session.controls());
    const OperationOutcome read =
        session.traced("READ", [&] { return ReadFromDevice(session.context()); });
    session.statusLine().finishLine();
    if (!read.isDone()) return ExitStatusForUnread(read);
    session.keepBackup(BackupKind::Read);
    return PrintDifferences(session.state().Slots, wouldStore);
}

}  // namespace

int RunStore(const CommandLine& command) {
    DeviceSession session(command);
    // A comparison keeps "could not read" apart from "different".
    if (const OperationOutcome loaded = loadPalette(session, command.from); !loaded.isDone())
        return command.dryRun ? ExitStatusForUnread(loaded) : ExitStatusFor(loaded);
    if (command.keepDate && !SelectPaletteDate(session.controls(), session.dialogs(), command.from))
        return command.dryRun ? kExitUnreadable : kExitFailed;
    if (!session.portUsable()) return kExitPortUnusable;
    if (command.dryRun) return showChanges(session);

    OperationOutcome logged;
    const OperationOutcome stored = session.store(command.log, logged);
    session.statusLine().finishLine();
    if (!stored.storeVerified()) return ExitStatusForStore(stored);
    session.keepBackup(BackupKind::Stored);
    return logged.isFailed() ? kExitFailed : kExitDone;
}

}  // namespace quarvo::cli
