/*
 * Fetches the unit's software version and judges it against the PC's. exchangeSoftVersion opens
 * the port, handshakes, sends the version request and waits for the version record and its
 * terminator, showing a box for each timeout or sequence fault. exchangeFailure turns any result
 * but Received into an operation outcome carrying that box's text. ReadSoftVersion chains the two,
 * copies the slot into TxtDeviceSoftVersion and compares it with the PC version. The store reuses
 * the exchange with its own texts and does its own comparison.
 */
#include "core/device/version_check.h"

#include "core/device/port_open_message.h"
#include "core/link/record_sequence.h"
#include "core/link/serial_link.h"
#include "core/text/text_rules.h"

namespace quarvo {

const SoftVersionTexts kReadSoftVersionTexts{
    .connecting = "Trying to Connect (Device Soft Version Read-Button) !",
    .handshakeTimeout = "TIMEOUT! Check Serial Connection ! (Soft Version, Read-Button1) ",
    .recordsTimeout =
        "TIMEOUT ! Check Serial Connection ! Lost connection (Soft Version, Read--Button2_0)",
    .terminatorTooEarly =
        "TIMEOUT ! Check Serial Connection ! Lost connection (Soft Version, Read-Button2_1)",
    .terminatorMissing =
        "TIMEOUT ! Check Serial Connection ! Lost connection (Soft Version, Read-Button2_2)",
    .uploading = "Uploading Device Soft Version  (Read-Button)..",
    .versionReceived = "Uploading Device Soft Version ",
    .incompatibleStatus = "NOT COMPATIBLE Device Soft Version !!!   ",
    .incompatibleMessage = "NOT COMPATIBLE ! Device Soft Version Different from PC Soft Version!",
    .compatibleStatus = "Device Soft Version OK !  (Read-Button) ",
    .explainUnopenedPort = true,
};

VersionExchangeOutcome exchangeSoftVersion(Context& ctx, const SoftVersionTexts& texts) {
    OpenPort(ctx);
    // With explainUnopenedPort false, a port left closed is not reported here. The handshake's
    // result then decides the outcome.
    if (texts.explainUnopenedPort && !ctx.port.isOpen()) {
        ctx.dialogs.message(
            portOpenMessage(ctx.state.PortNumber, ctx.port.lastOpenError(), ctx.frontEnd));
        return VersionExchangeOutcome::PortNotOpened;
    }

    // A port found closed ends without a box. Only a timeout shows one.
    switch (Handshake(ctx, kResendTurns)) {
        case HandshakeOutcome::Connected:
            break;
        case HandshakeOutcome::PortClosed:
            return VersionExchangeOutcome::PortClosed;
        case HandshakeOutcome::TimedOut:
            ctx.dialogs.message(texts.handshakeTimeout);
            return VersionExchangeOutcome::HandshakeTimedOut;
    }

    SendText(ctx, kVersionRequest);
    // Set after the request is sent and before the wait for records.
    ctx.state.ReadChainActive = true;
    ctx.controls.setText(ctl::LabelStatus, texts.uploading);

    // The range covers the version slot alone. The callback ignores the record number and rewrites
    // the status line for each record received.
    const SequenceResult result = receiveRecordSequence(
        ctx, kVersionSlot, kVersionSlot + 1, kVersionTurns,
        [&](int) { ctx.controls.setText(ctl::LabelStatus, texts.versionReceived); });
    switch (result.outcome) {
        case SequenceOutcome::Complete:
            return VersionExchangeOutcome::Received;
        case SequenceOutcome::PortClosed:
            return VersionExchangeOutcome::PortClosed;
        case SequenceOutcome::TimedOut:
            ctx.dialogs.message(texts.recordsTimeout);
            return VersionExchangeOutcome::RecordsTimedOut;
        case SequenceOutcome::TerminatorTooEarly:
            ctx.dialogs.message(texts.terminatorTooEarly);
            return VersionExchangeOutcome::TerminatorTooEarly;
        case SequenceOutcome::TerminatorMissing:
            ctx.dialogs.message(texts.terminatorMissing);
            return VersionExchangeOutcome::TerminatorMissing;
    }
    // Reached only for an outcome outside the listed ones.
    return VersionExchangeOutcome::PortClosed;
}

// Received breaks out of the switch to done(). For PortNotOpened the message is built again from
// the port's current last open error rather than taken from the box that was shown.
OperationOutcome exchangeFailure(const Context& ctx, VersionExchangeOutcome outcome,
                                 const SoftVersionTexts& texts) {
    switch (outcome) {
        case VersionExchangeOutcome::Received:
            break;
        case VersionExchangeOutcome::PortNotOpened:
            return OperationOutcome::failed(
                FailureCause::PortNotOpened,
                portOpenMessage(ctx.state.PortNumber, ctx.port.lastOpenError(), ctx.frontEnd));
        case VersionExchangeOutcome::PortClosed:
            return OperationOutcome::failed(FailureCause::PortClosed);
        case VersionExchangeOutcome::HandshakeTimedOut:
            return OperationOutcome::failed(FailureCause::TimedOut, texts.handshakeTimeout);
        case VersionExchangeOutcome::RecordsTimedOut:
            return OperationOutcome::failed(FailureCause::TimedOut, texts.recordsTimeout);
        case VersionExchangeOutcome::TerminatorTooEarly:
            return OperationOutcome::failed(FailureCause::WrongSequence, texts.terminatorTooEarly);
        case VersionExchangeOutcome::TerminatorMissing:
            return OperationOutcome::failed(FailureCause::WrongSequence, texts.terminatorMissing);
    }
    return OperationOutcome::done();
}

VersionOutcome ReadSoftVersion(Context& ctx, const SoftVersionTexts& texts, OperationOutcome* why) {
    // An empty connecting text leaves both the status line and YellowHandActive to the caller.
    if (!texts.connecting.empty()) {
        ctx.controls.setText(ctl::LabelStatus, texts.connecting);
        ctx.state.YellowHandActive = true;
    }
    if (const VersionExchangeOutcome exchange = exchangeSoftVersion(ctx, texts);
        exchange != VersionExchangeOutcome::Received) {
        // The cause is written only when the caller passed a place for it.
        if (why) *why = exchangeFailure(ctx, exchange, texts);
        return VersionOutcome::Failed;
    }

    // The unit's version must be in the control before the comparison, because CompareSoftVersions
    // reads controls, not slots.
    ctx.controls.setText(ctl::TxtDeviceSoftVersion, ctx.state.Slots[kVersionSlot]);
    // The incompatible status stays on screen while the box is up, and is cleared only after the
    // box returns.
    if (!CompareSoftVersions(ctx.controls)) {
        ctx.controls.setText(ctl::LabelStatus, texts.incompatibleStatus);
        markSoftVersionDifference(ctx.controls);
        ctx.dialogs.message(texts.incompatibleMessage);
        ctx.controls.setText(ctl::LabelStatus, "");
        if (why)
            *why = OperationOutcome::failed(FailureCause::Incompatible, texts.incompatibleMessage);
        return VersionOutcome::Incompatible;
    }
    ctx.controls.setText(ctl::LabelStatus, "");
    ctx.controls.setText(ctl::LabelStatus, texts.compatibleStatus);
    return VersionOutcome::Compatible;
}

// Both sides go through comparisonKey, so texts that differ only in characters of code 32 or less
// compare equal.
bool CompareSoftVersions(const Controls& controls) {
    return comparisonKey(controls.text(ctl::TxtDeviceSoftVersion)) ==
           comparisonKey(controls.text(ctl::TxtPCSoftVersion));
}

std::string softVersionsNamed(const Controls& controls) {
    // A key that comes out empty is named "empty", so the tip never shows a blank version.
    auto shown = [](const std::string& version) {
        const std::string key = comparisonKey(version);
        return key.empty() ? std::string("empty") : key;
    };
    return "The unit's software version is " + shown(controls.text(ctl::TxtDeviceSoftVersion)) +
           "; this program's is " + shown(controls.text(ctl::TxtPCSoftVersion)) + ".";
}

// The tip names both versions as they were compared, keys and not raw text.
void markSoftVersionDifference(Controls& controls) {
    controls.markDifference(ctl::TxtDeviceSoftVersion, ctl::TxtPCSoftVersion,
                            softVersionsNamed(controls));
}

}  // namespace quarvo
