// read: the version check and READ from Device; the unit's fields on
// standard output, a backup in the history folder, and with --to a palette
// of them.

#include <cstdio>
#include <string>
#include <system_error>

#include "cli/commands/commands.h"
#include "cli/device_session/device_session.h"
#include "cli/terminal/exit_status.h"
#include "cli/unit_output/field_table.h"
#include "core/device/read_from_device.h"
#include "core/state/initial_content.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_operations.h"
#include "files/palette/unit_palette.h"

namespace quarvo::cli {

namespace {

// The slots as read, straight into the palette, beside the PC software
// version this program starts with (nothing in a read changes it).
OperationOutcome writePalette(DeviceSession& session, const std::filesystem::path& file) {
    const PaletteRecord record = unitPaletteRecord(session.state(), kPcSoftVersionStartText);
    TerminalDialogs::Consent asked(session.dialogs(), kStorePaletteQuestion);  // --to asked for it
    return storePaletteRecord(record, session.dialogs(), file);
}

}  // namespace

int runRead(const CommandLine& command) {
    // Said before the unit is touched: a prepared palette is not lost to a read.
    std::error_code error;
    if (!command.to.empty() && !command.force && std::filesystem::exists(command.to, error)) {
        std::fprintf(stderr,
                     "quarvo-cli: %s already exists; nothing was read. Give another file, or "
                     "--force to replace it.\n",
                     utf8FromPath(command.to).c_str());
        return kExitUsage;
    }
    DeviceSession session(command);
    if (!session.portUsable()) return kExitPortUnusable;

    const OperationOutcome read =
        session.traced("READ", [&] { return ReadFromDevice(session.context()); });
    session.statusLine().finishLine();
    if (!read.isDone()) return exitStatusFor(read);
    session.keepBackup(BackupKind::Read);

    const std::string table = fieldTable(session.state().Slots);
    std::fwrite(table.data(), 1, table.size(), stdout);
    std::fflush(stdout);

    if (!command.to.empty()) return exitStatusFor(writePalette(session, command.to));
    return kExitDone;
}

}  // namespace quarvo::cli
