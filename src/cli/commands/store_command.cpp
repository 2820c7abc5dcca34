// store: the palette into the headless green area as READ from Palette
// loads it; a READ that keeps what the unit held; then STORE into Device with
// its read-back and Verify, and a backup of what the unit then holds. --dry-run reads the unit and
// shows what the store would change instead.

#include <cstdio>
#include <string>

#include "cli/commands/commands.h"
#include "cli/device_session/device_session.h"
#include "cli/terminal/exit_status.h"
#include "cli/unit_output/slot_comparison.h"
#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/params/parameter_set_ops.h"
#include "core/params/unit_parameters.h"
#include "core/text/text_rules.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_date.h"
#include "files/palette/palette_operations.h"
#include "files/palette/unit_palette.h"

namespace quarvo::cli {

namespace {

OperationOutcome loadPalette(DeviceSession& session, const std::filesystem::path& file) {
    TerminalDialogs::Consent asked(session.dialogs(), kReadPaletteQuestion);  // --from asked for it
    return readFromPalette(session.controls(), session.dialogs(), file, RuleBreaks::Refuse);
}

// Reads the unit as READ does and prints every slot the store would change:
// the green area the palette was loaded into, packed as the store packs it.
int showChanges(DeviceSession& session) {
    const ParameterSet wouldStore = slotsFromParameters(greenAreaParameters(session.controls()));
    const OperationOutcome read =
        session.traced("READ", [&] { return ReadFromDevice(session.context()); });
    session.statusLine().finishLine();
    if (!read.isDone()) return exitStatusForUnread(read);
    session.keepBackup(BackupKind::Read);
    return printDifferences(session.state().Slots, wouldStore);
}

std::string orNone(const std::string& value) {
    return value.empty() ? "none" : value;
}

// Beside the store's own question: which unit is overwritten with which file,
// and what becomes of its serial number.
std::string storePreface(DeviceSession& session, const std::filesystem::path& file) {
    const std::string unitRoom = unitRoomNumber(session.state());
    const std::string unitSerial = unitSerialNumber(session.state());
    const UnitParameters palette = greenAreaParameters(session.controls());
    const std::string newRoom(trimTrailingBlanks(palette.roomNumber));
    const std::string newSerial(trimTrailingBlanks(palette.serialNumber));
    std::string preface = "The unit holds room " + orNone(unitRoom) + ", serial number " +
                          orNone(unitSerial) + ". " + utf8FromPath(file) + " gives room " +
                          orNone(newRoom) + ", serial number " + orNone(newSerial) + ": ";
    preface += newSerial == unitSerial ? "the serial number is kept."
                                       : "the unit's serial number is replaced.";
    return preface;
}

// What the unit holds is read and kept before anything is written, so that a
// store into the wrong unit can be undone from its backup.
OperationOutcome readAndKeepFirst(DeviceSession& session) {
    const OperationOutcome read =
        session.traced("READ", [&] { return ReadFromDevice(session.context()); });
    session.statusLine().finishLine();
    if (read.isDone()) session.keepBackup(BackupKind::Read);
    return read;
}

}  // namespace

int runStore(const CommandLine& command) {
    DeviceSession session(command);
    // A comparison keeps "could not read" apart from "different".
    if (const OperationOutcome loaded = loadPalette(session, command.from); !loaded.isDone())
        return command.dryRun ? exitStatusForUnread(loaded) : exitStatusFor(loaded);
    if (command.keepDate && !selectPaletteDate(session.controls(), session.dialogs(), command.from))
        return command.dryRun ? kExitUnreadable : kExitFailed;
    if (!session.portUsable()) return kExitPortUnusable;
    if (command.dryRun) return showChanges(session);
    if (const OperationOutcome before = readAndKeepFirst(session); !before.isDone())
        return exitStatusFor(before);
    session.dialogs().overwritingQuestion(kStoreConfirmText, storePreface(session, command.from));

    OperationOutcome logged;
    const OperationOutcome stored = session.store(command.log, logged);
    session.statusLine().finishLine();
    if (!stored.storeVerified()) return exitStatusForStore(stored);
    session.keepBackup(BackupKind::Stored);
    return logged.isFailed() ? kExitFailed : kExitDone;
}

}  // namespace quarvo::cli
