// store: the palette into the headless green area as READ from Palette
// loads it, then STORE into Device with its read-back and Verify.

#include "cli/commands.h"
#include "cli/device_session.h"
#include "cli/exit_status.h"
#include "cli/palette_date.h"
#include "core/device/store_into_device.h"
#include "files/install_log/offer_installation_log.h"
#include "files/palette/palette_operations.h"

namespace quarvo::cli {

namespace {

// False when READ from Palette refused the file (its box says why).
bool loadPalette(DeviceSession& session, const std::string& file) {
    TerminalDialogs::Consent asked(session.dialogs());  // --from asked for it
    const int boxesBefore = session.dialogs().messagesShown();
    ReadPalette(session.controls(), session.dialogs(), file);
    return session.dialogs().messagesShown() == boxesBefore;
}

}  // namespace

int RunStore(const CommandLine& command) {
    DeviceSession session(command);
    if (!loadPalette(session, command.from)) return kExitFailed;
    if (command.keepDate && !SelectPaletteDate(session.controls(), session.dialogs(), command.from))
        return kExitFailed;
    if (!session.portUsable()) return kExitPortUnusable;

    bool verified = false;
    bool logged = true;
    StoreIntoDevice(session.context(), [&](Context& done) {
        verified = true;
        if (!command.log) return;
        TerminalDialogs::Consent asked(session.dialogs());  // --log asked for it
        const int boxesBefore = session.dialogs().messagesShown();
        OfferInstallationLog(done);
        logged = session.dialogs().messagesShown() == boxesBefore;  // a box is a failure
    });
    return verified && logged ? kExitDone : kExitFailed;
}

}  // namespace quarvo::cli
