// diff: what two units hold, or would hold (palette or backup files, or the
// unit on a port), compared slot by slot.

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/commands/commands.h"
#include "cli/device_session/device_session.h"
#include "cli/device_session/palette_slots.h"
#include "cli/terminal/exit_status.h"
#include "cli/terminal/terminal.h"
#include "cli/unit_output/slot_comparison.h"
#include "core/device/read_from_device.h"
#include "files/common/utf8_path.h"

namespace quarvo::cli {

namespace {

struct SourceSlots {
    OperationOutcome outcome;
    ParameterSet records{};
};

// The `n`-th source of the diff (1 or 2) read from COM `com`.
SourceSlots readUnit(const CommandLine& command, int com, int n) {
    CommandLine read = command;
    read.com = com;
    read.trace = numberedTraceName(command.trace, n);
    DeviceSession session(read);
    if (!session.portUsable()) return {OperationOutcome::failed(FailureCause::PortNotOpened), {}};
    const OperationOutcome outcome =
        session.traced("READ", [&] { return ReadFromDevice(session.context()); });
    session.statusLine().finishLine();
    if (outcome.isDone()) session.keepBackup(BackupKind::Read);
    return {outcome, session.state().Slots};
}

SourceSlots readFile(const std::string& file) {
    TerminalDialogs dialogs(false, stdin, stderr, isTerminal(stdin));
    const PaletteSlots palette = paletteFileSlots(pathFromUtf8(file), dialogs);
    return {palette.outcome, palette.records};
}

}  // namespace

int runDiff(const CommandLine& command) {
    std::array<ParameterSet, 2> records{};
    // Files first: a palette that is refused is said before any unit is read.
    for (const bool units : {false, true}) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string& source = command.sources[i];
            const std::optional<int> com = comSource(source);
            if (com.has_value() != units) continue;
            const SourceSlots taken =
                com ? readUnit(command, *com, static_cast<int>(i) + 1) : readFile(source);
            if (!taken.outcome.isDone()) return exitStatusForUnread(taken.outcome);
            records[i] = taken.records;
        }
    }
    return printDifferences(records[0], records[1]);
}

}  // namespace quarvo::cli
