#include "core/device/read_from_device.h"

#include <string>

#include "core/device/lost_line.h"
#include "core/device/port_open_message.h"
#include "core/device/shown_failure.h"
#include "core/device/version_check.h"
#include "core/indicators/operation_buttons.h"
#include "core/link/record_sequence.h"
#include "core/link/serial_link.h"
#include "core/params/parameter_set_ops.h"
#include "core/params/record_shapes.h"
#include "core/state/indicator_positions.h"
#include "core/text/quoted_bytes.h"

namespace quarvo {

namespace {

const std::string kConnecting = "Trying to Connect! ";
const std::string kHandshakeTimeout = "TIMEOUT!    Check Serial Connection. Trying to connect !";
const std::string kUploading = "Uploading Data..";
const std::string kUploadingParameter = "Uploading Parameter = ";
const std::string kRecordsTimeout =
    "TIMEOUT !    Check Serial Connection ! Lost connection 1111111111 ";
const std::string kTerminatorTooEarly =
    "TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading Parameters)222222";
const std::string kTerminatorMissing =
    "TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading Parameters)";

constexpr int kTerminatorPosition = kParameterSlots + 1;

// Beside the system's texts: a reply that ended in its place but carries a
// record no unit holds was damaged on the line, and none of it is shown.
std::string damagedReplyMessage(int slot, const std::string& record) {
    return "READ damaged on the line: record " + std::to_string(slot) + " came as " +
           quoteBytes(record) +
           ", which no unit holds. Nothing of this READ was taken. Check the cable and READ "
           "again.";
}

void setStatus(Context& ctx, const std::string& text) {
    ctx.controls.setText(ctl::LabelStatus, text);
}

// Set-up for data coming from the unit.
void prepareForData(Context& ctx) {
    ctx.state.YellowHandActive = false;
    ctx.state.ReadChainActive = false;
    showDataFromUnit(ctx.controls);
    disableOperationButtons(ctx.controls);
    ctx.state.ReadChainIndex = 0;
}

// Reached on every path. The green hand keeps its place: only the read's own
// flags and the yellow hand are put back.
void commonEnd(Context& ctx) {
    setStatus(ctx, "");
    returnReadIndicatorsToRest(ctx.state, ctx.controls);
    enableOperationButtons(ctx.controls);
}

// Shows the box and gives the outcome that names it.
OperationOutcome failWith(Context& ctx, FailureCause cause, const std::string& box) {
    return showFailure(ctx.dialogs, cause, box);
}

// Connect and fetch the parameter records; Done, or why the read ended early
// (its message, if any, has been shown).
OperationOutcome transferParameters(Context& ctx) {
    setStatus(ctx, kConnecting);
    ctx.state.YellowHandActive = true;

    OpenPort(ctx);
    if (!ctx.port.isOpen()) {
        return failWith(
            ctx, FailureCause::PortNotOpened,
            portOpenMessage(ctx.state.PortNumber, ctx.port.lastOpenError(), ctx.frontEnd));
    }
    switch (Handshake(ctx, kResendTurns)) {
        case HandshakeOutcome::Connected:
            break;
        case HandshakeOutcome::PortClosed:
            return OperationOutcome::failed(FailureCause::PortClosed);
        case HandshakeOutcome::TimedOut:
            return failWith(ctx, FailureCause::TimedOut, kHandshakeTimeout);
    }

    SendText(ctx, kParametersRequest);
    ctx.state.ReadChainActive = true;
    setStatus(ctx, kUploading);

    const SequenceResult result = receiveRecordSequence(
        ctx, 1, kTerminatorPosition, kReadTurns,
        [&](int position) { setStatus(ctx, kUploadingParameter + std::to_string(position)); });
    switch (result.outcome) {
        case SequenceOutcome::Complete:
            if (const auto slot = firstMisshapenRecord(ctx.state.Slots)) {
                ClosePort(ctx);  // the reply is over, as after a complete one
                return failWith(ctx, FailureCause::WrongSequence,
                                damagedReplyMessage(*slot, ctx.state.Slots[*slot]));
            }
            return OperationOutcome::done();
        case SequenceOutcome::PortClosed:
            return OperationOutcome::failed(FailureCause::PortClosed);
        case SequenceOutcome::TimedOut:
            return failWith(ctx, FailureCause::TimedOut, kRecordsTimeout);
        case SequenceOutcome::TerminatorTooEarly:
            return failWith(ctx, FailureCause::WrongSequence, kTerminatorTooEarly);
        case SequenceOutcome::TerminatorMissing:
            return failWith(ctx, FailureCause::WrongSequence, kTerminatorMissing);
    }
    return OperationOutcome::failed(FailureCause::PortClosed);
}

}  // namespace

OperationOutcome ReadFromDevice(Context& ctx) {
    forgetEarlierLineLoss(ctx);
    const DeviceHold oneDevice(ctx.port);  // version and records from one unit
    if (!ctx.state.VersionChecked) {
        prepareForData(ctx);
        OperationOutcome why;
        if (ReadSoftVersion(ctx, kReadSoftVersionTexts, &why) != VersionOutcome::Compatible) {
            commonEnd(ctx);
            return reportLineLoss(ctx, why);
        }
    }
    ctx.state.VersionChecked = false;
    prepareForData(ctx);

    const OperationOutcome outcome = transferParameters(ctx);
    if (outcome.isDone()) {
        ShowDeviceValues(ctx.state, ctx.controls);
        ClosePort(ctx);
    }
    commonEnd(ctx);
    return reportLineLoss(ctx, outcome);
}

}  // namespace quarvo
