#include "core/device/read_from_device.h"

#include <string>

#include "core/device/lost_line.h"
#include "core/device/port_open_message.h"
#include "core/device/version_check.h"
#include "core/indicators/operation_buttons.h"
#include "core/link/record_sequence.h"
#include "core/link/serial_link.h"
#include "core/params/parameter_set_ops.h"
#include "core/state/indicator_positions.h"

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

void setStatus(Context& ctx, const std::string& text) {
    ctx.controls.setText(ctl::LabelStatus, text);
}

// Set-up for data coming from the unit.
void prepareForData(Context& ctx) {
    ctx.state.YellowHandActive = false;
    ctx.state.ReadChainActive = false;
    ShowDataFromUnit(ctx.controls);
    DisableOperationButtons(ctx.controls);
    ctx.state.ReadChainIndex = 0;
}

// Reached on every path. The green hand keeps its place: only the read's own
// flags and the yellow hand are put back.
void commonEnd(Context& ctx) {
    setStatus(ctx, "");
    ctx.state.ReadChainActive = false;
    ctx.state.YellowHandActive = false;
    ShowAllIndicators(ctx.controls);  // the green hand keeps its place
    ctx.controls.setLeft(ctl::ImgYellowHand, hand::kYellowHome);
    EnableOperationButtons(ctx.controls);
}

// Connect and fetch the parameter records; false when the read ends early
// (its message, if any, has been shown).
bool transferParameters(Context& ctx) {
    setStatus(ctx, kConnecting);
    ctx.state.YellowHandActive = true;

    OpenPort(ctx);
    if (!ctx.port.isOpen()) {
        ctx.dialogs.message(PortOpenMessage(ctx.state.PortNumber, ctx.port.lastOpenError()));
        return false;
    }
    switch (Handshake(ctx, kResendTurns)) {
        case HandshakeOutcome::Connected:
            break;
        case HandshakeOutcome::PortClosed:
            return false;
        case HandshakeOutcome::TimedOut:
            ctx.dialogs.message(kHandshakeTimeout);
            return false;
    }

    SendText(ctx, kParametersRequest);
    ctx.state.ReadChainActive = true;
    setStatus(ctx, kUploading);

    const SequenceResult result = ReceiveRecordSequence(
        ctx, 1, kTerminatorPosition, kReadTurns,
        [&](int position) { setStatus(ctx, kUploadingParameter + std::to_string(position)); });
    switch (result.outcome) {
        case SequenceOutcome::Complete:
            return true;
        case SequenceOutcome::PortClosed:
            return false;
        case SequenceOutcome::TimedOut:
            ctx.dialogs.message(kRecordsTimeout);
            return false;
        case SequenceOutcome::TerminatorTooEarly:
            ctx.dialogs.message(kTerminatorTooEarly);
            return false;
        case SequenceOutcome::TerminatorMissing:
            ctx.dialogs.message(kTerminatorMissing);
            return false;
    }
    return false;
}

}  // namespace

void ReadFromDevice(Context& ctx) {
    ForgetEarlierLineLoss(ctx);
    if (!ctx.state.VersionChecked) {
        prepareForData(ctx);
        if (ReadSoftVersion(ctx, kReadSoftVersionTexts) != VersionOutcome::Compatible) {
            commonEnd(ctx);
            ReportLineLoss(ctx);
            return;
        }
    }
    ctx.state.VersionChecked = false;
    prepareForData(ctx);

    if (transferParameters(ctx)) {
        ShowDeviceValues(ctx.state, ctx.controls);
        ClosePort(ctx);
    }
    commonEnd(ctx);
    ReportLineLoss(ctx);
}

}  // namespace quarvo
