#include "core/device/store_into_device.h"

#include <optional>
#include <string>
#include <vector>

#include "core/device/lost_line.h"
#include "core/device/read_from_device.h"
#include "core/device/shown_failure.h"
#include "core/device/verify.h"
#include "core/device/version_check.h"
#include "core/editing/clear_areas.h"
#include "core/editing/field_rules.h"
#include "core/indicators/operation_buttons.h"
#include "core/link/serial_link.h"
#include "core/params/parameter_set_ops.h"
#include "core/state/indicator_positions.h"

namespace quarvo {

namespace {

const std::string kConnecting = "Trying to Connect (Device Soft Version UpLoading) !";
const std::string kCorrectVersion = "Correct Device Soft Version!!              ";
const std::string kIncompatible = "NOT COMPATIBLE Device Soft Version !";
const std::string& kConfirm = kStoreConfirmText;
const std::string kConfirmTitle = "Store in Device";
const std::string kTransferConnecting = "Trying to Connect";
const std::string kTransferHandshakeTimeout = "TIMEOUT !       Check Serial Connection !  ";
const std::string kDownloading = "Downloading Data";
const std::string kDownloadingParameter = "Downloading ParameterNumber = ";
const std::string kReadyTimeout = "TIMEOUT!   Check Serial Connection ! Waiting for Ready 11111111";
const std::string kNotUploadedStatus = "Device Soft Version --> NOT UPLoaded !!      ";
const std::string kNotUploadedMessage = "Device Soft Version Couldn't be UpLoaded !!       ";

// Said beside the system's timeout box once the unit has taken some records
// of a store and not all: the system's box does not tell that the unit is
// now half-programmed.
std::string partlyStoredMessage(int recordsSent) {
    return "STORE cut short after record " + std::to_string(recordsSent) + " of " +
           std::to_string(kParameterSlots) +
           ": the unit now holds a mix of new and old values. It must be stored again.";
}

// The version exchange with the store's texts. A port that did not open is
// not explained here: the handshake finds it closed and the failure section
// says the version could not be fetched.
const SoftVersionTexts kStoreSoftVersionTexts{
    .connecting = {},
    .handshakeTimeout = "TIMEOUT! Check Serial Connection! (Device Soft Version)      ",
    .recordsTimeout = "TIMEOUT! Check Serial Connection! (Dev Soft Version)              ",
    .terminatorTooEarly = " TIMEOUT ! Check Serial Connection ! (Soft Version - Send Button)",
    .terminatorMissing = " TIMEOUT ! Check Serial Connection ! (Soft Version - Send Button)",
    .uploading = "Uploading Device Soft Version.. ",
    .versionReceived = "UpLoading Device Soft Version    ",
    .incompatibleStatus = {},
    .incompatibleMessage = {},
    .compatibleStatus = {},
    .explainUnopenedPort = false,
};

void setStatus(Context& ctx, const std::string& text) {
    ctx.controls.setText(ctl::LabelStatus, text);
}

// Every path ends here, with the window at rest.
void finalState(Context& ctx) {
    returnIndicatorsToRest(ctx.state, ctx.controls);
    enableOperationButtons(ctx.controls);
}

// The version could not be fetched.
void failureSection(Context& ctx) {
    setStatus(ctx, kNotUploadedStatus);
    returnReadIndicatorsToRest(ctx.state, ctx.controls);  // the green hand keeps its place
    enableOperationButtons(ctx.controls);
    ctx.dialogs.message(kNotUploadedMessage);
    setStatus(ctx, "");
}

// A value the green area's own rules would not take (one a palette brought)
// never reaches the unit: the store refuses before it touches the line, marks
// every such field and names the first.
std::optional<OperationOutcome> refuseBrokenRules(Context& ctx) {
    const std::vector<FieldRuleBreak> breaks = greenAreaRuleBreaks(ctx.controls);
    if (breaks.empty()) return std::nullopt;
    for (const FieldRuleBreak& broken : breaks)
        ctx.controls.markAlone(broken.control, "New value " + describeRuleBreak(broken) +
                                                   ".\nSTORE into Device refuses this value.");
    const FieldRuleBreak& first = breaks.front();
    std::string box = "STORE into Device refuses the " + greenFieldName(first.control) + ": " +
                      describeRuleBreak(first) + ".";
    if (const std::size_t more = breaks.size() - 1; more > 0) {
        // Appended piece by piece: GCC 12 warns (-Wrestrict) about a falsely
        // overlapping copy in "literal" + string chains in release builds.
        box += '\n';
        box += std::to_string(more);
        box += more == 1 ? " more field is marked in red." : " more fields are marked in red.";
    }
    box += "\nCorrect the marked field and STORE again; nothing was sent to the unit.";
    ctx.dialogs.message(box, kConfirmTitle);
    return OperationOutcome::failed(FailureCause::RefusedValues, box);
}

enum class VersionStep { Confirmed, Declined, Incompatible, Failed };

struct VersionCheck {
    VersionStep step;
    OperationOutcome why;  // for Incompatible and Failed
};

VersionCheck checkVersionAndConfirm(Context& ctx) {
    ctx.state.ReadChainIndex = 0;
    setStatus(ctx, kConnecting);
    ctx.state.YellowHandActive = true;

    if (const VersionExchangeOutcome exchange = exchangeSoftVersion(ctx, kStoreSoftVersionTexts);
        exchange != VersionExchangeOutcome::Received) {
        OperationOutcome why = exchangeFailure(ctx, exchange, kStoreSoftVersionTexts);
        if (why.box.empty()) why.box = kNotUploadedMessage;  // the only box that says it
        return {VersionStep::Failed, why};
    }

    setStatus(ctx, kCorrectVersion);
    ctx.state.ReadChainActive = false;
    ctx.state.YellowHandActive = false;
    ctx.state.GreenHandActive = false;
    ctx.state.StoreChainActive = false;
    showDataToUnit(ctx.controls);

    ctx.controls.setText(ctl::TxtDeviceSoftVersion, ctx.state.Slots[kVersionSlot]);
    if (!CompareSoftVersions(ctx.controls)) {
        ctx.state.VersionChecked = false;
        setStatus(ctx, kIncompatible);
        markSoftVersionDifference(ctx.controls);
        ctx.dialogs.message(kIncompatible);
        setStatus(ctx, "");
        return {VersionStep::Incompatible,
                OperationOutcome::failed(FailureCause::Incompatible, kIncompatible)};
    }
    ctx.state.VersionChecked = true;
    ctx.state.StoreChainIndex = 0;
    if (ctx.dialogs.ask(kConfirm, kConfirmTitle, Answer::Yes) == Answer::Yes)
        return {VersionStep::Confirmed, {}};
    return {VersionStep::Declined, OperationOutcome::declined()};
}

// Sends slots 1 to 59. A timeout sets StoreFailed and is the outcome; a port
// found closed ends the transfer quietly (Done) and leaves the read-back to
// tell what the unit holds. `recordsSent` counts the slots that went out.
OperationOutcome transfer(Context& ctx, int& recordsSent) {
    recordsSent = 0;
    ClosePort(ctx);
    OpenPort(ctx, OpenAttempts::Once);
    PackNewValues(ctx.state, ctx.controls);  // the green area's values, taken once

    ctx.state.GreenHandActive = true;
    ctx.state.StoreFailed = false;
    setStatus(ctx, kTransferConnecting);
    switch (Handshake(ctx, kStoreResendTurns, /*dropInputAfterFlush=*/true)) {
        case HandshakeOutcome::Connected:
            break;
        case HandshakeOutcome::PortClosed:
            return OperationOutcome::done();
        case HandshakeOutcome::TimedOut:
            ctx.state.GreenHandActive = false;
            ctx.state.StoreChainActive = false;
            const OperationOutcome failed =
                showFailure(ctx.dialogs, FailureCause::TimedOut, kTransferHandshakeTimeout);
            ctx.state.StoreFailed = true;
            return failed;
    }

    // The handshake left the line settled; the unit's first "!" may already
    // be on its way, so nothing is flushed after "<".
    SendText(ctx, kParametersFollow);
    setStatus(ctx, kDownloading);
    ctx.state.StoreChainActive = true;

    for (int slot = 1; slot <= kParameterSlots; ++slot) {
        ctx.pump.runPending();
        if (!ctx.port.isOpen()) return OperationOutcome::done();

        // A lost line closes the port; the wait then ends at once and the
        // transfer ends as for a port found closed before a slot, instead of
        // waiting out the budget and blaming the unit.
        ctx.state.ReadyReceived = false;
        switch (WaitForReady(ctx, /*endWhenPortCloses=*/true)) {
            case ReadyOutcome::Received:
                break;
            case ReadyOutcome::PortClosed:
                return OperationOutcome::done();
            case ReadyOutcome::TimedOut:
                ClosePort(ctx);
                const OperationOutcome failed =
                    showFailure(ctx.dialogs, FailureCause::TimedOut, kReadyTimeout);
                ctx.state.StoreFailed = true;
                return failed;
        }
        setStatus(ctx, kDownloadingParameter + std::to_string(slot));
        SendText(ctx, ctx.state.Slots[static_cast<std::size_t>(slot)]);
        recordsSent = slot;
    }
    ClosePort(ctx);
    return OperationOutcome::done();
}

}  // namespace

OperationOutcome storeIntoDevice(Context& ctx,
                                 const std::function<void(Context&)>& afterVerifySucceeded) {
    if (std::optional<OperationOutcome> refused = refuseBrokenRules(ctx)) return *refused;
    forgetEarlierLineLoss(ctx);
    const DeviceHold oneDevice(ctx.port);  // the read-back too reads this unit
    ctx.state.VersionChecked = false;
    ctx.state.YellowHandActive = false;
    ctx.state.ReadChainActive = false;
    showDataFromUnit(ctx.controls);
    disableOperationButtons(ctx.controls);

    const VersionCheck check = checkVersionAndConfirm(ctx);
    switch (check.step) {
        case VersionStep::Failed:
            failureSection(ctx);
            [[fallthrough]];
        case VersionStep::Incompatible:
        case VersionStep::Declined:
            finalState(ctx);
            return reportLineLoss(ctx, check.why);
        case VersionStep::Confirmed:
            break;
    }

    int recordsSent = 0;
    OperationOutcome outcome = transfer(ctx, recordsSent);
    const std::optional<LineLoss> lostInTransfer = ctx.port.takeLineLoss();

    setStatus(ctx, "");
    ctx.state.GreenHandActive = false;
    ctx.state.StoreChainActive = false;
    if (lostInTransfer) {
        // The line died under the store: the unit holds the records it took
        // and its old values after them. Nothing can be read back, so nothing
        // is verified; the yellow area no longer stands for the unit, and the
        // lost line below is the one box that says why.
        emptyYellowParameters(ctx.controls);
        ctx.state.VersionChecked = false;  // the next READ may meet another unit
    } else if (ctx.state.StoreFailed && recordsSent > 0) {
        // The unit took part of the store: the yellow area is to show what
        // it holds now, and the installer is told plainly it is not the
        // values stored. Verify would only list differences the box says.
        emptyYellowParameters(ctx.controls);
        (void)ReadFromDevice(ctx);
        ctx.dialogs.message(partlyStoredMessage(recordsSent));  // the timeout stays why
    } else if (!ctx.state.StoreFailed) {
        // From here the yellow area no longer shows what the unit holds: only
        // a read-back that completes fills it again, so a read-back cut short
        // leaves Verify nothing to agree with.
        emptyYellowParameters(ctx.controls);
        outcome = ReadFromDevice(ctx);
        const OperationOutcome verify = runVerify(ctx);
        if (outcome.isDone()) outcome = verify;
        outcome.verified = verify.isDone();
        if (outcome.verified && afterVerifySucceeded) afterVerifySucceeded(ctx);
    }
    finalState(ctx);
    if (lostInTransfer) {
        // Said, but a read-back that verified stays verified.
        const bool verified = outcome.storeVerified();
        outcome = showLineLoss(ctx, *lostInTransfer);
        outcome.verified = verified;
    }
    // A line lost before the last record left the unit as a timeout does.
    const bool cutBeforeTheEnd =
        ctx.state.StoreFailed || (lostInTransfer && recordsSent < kParameterSlots);
    outcome.partlyStored = cutBeforeTheEnd && recordsSent > 0;
    return outcome;
}

}  // namespace quarvo
