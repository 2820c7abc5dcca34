// read: the version check and READ from Device; the unit's fields on
// standard output, and with --to a palette of them.

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/device_session.h"
#include "cli/exit_status.h"
#include "cli/field_table.h"
#include "cli/yellow_to_green.h"
#include "core/device/read_from_device.h"
#include "files/palette/palette_operations.h"

namespace quarvo::cli {

namespace {

// The read ends the same way whether it completed or not; it completed when
// no box was shown and every slot was filled by this read.
bool readCompleted(const ModVelmora& state, int boxesBefore, const TerminalDialogs& dialogs) {
    if (dialogs.messagesShown() != boxesBefore) return false;
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        if (state.Slots[static_cast<std::size_t>(slot)].empty()) return false;
    return true;
}

bool writePalette(DeviceSession& session, const std::string& file) {
    CopyYellowToGreen(session.state(), session.controls());
    TerminalDialogs::Consent asked(session.dialogs());  // --to asked for it
    StorePalette(session.controls(), session.dialogs(), file);
    return session.dialogs().lastMessage() == kPaletteStoredText;
}

}  // namespace

int RunRead(const CommandLine& command) {
    DeviceSession session(command);
    if (!session.portUsable()) return kExitPortUnusable;

    for (int slot = 1; slot <= kParameterSlots; ++slot)
        session.state().Slots[static_cast<std::size_t>(slot)].clear();
    const int boxesBefore = session.dialogs().messagesShown();
    ReadFromDevice(session.context());
    if (!readCompleted(session.state(), boxesBefore, session.dialogs())) return kExitFailed;

    const std::string table = fieldTable(session.state().Slots);
    std::fwrite(table.data(), 1, table.size(), stdout);
    std::fflush(stdout);

    if (!command.to.empty() && !writePalette(session, command.to)) return kExitFailed;
    return kExitDone;
}

}  // namespace quarvo::cli
