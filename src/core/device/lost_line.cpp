#include "core/device/lost_line.h"

namespace quarvo {

std::string LostLineMessage(int portNumber, const LineLoss& loss) {
    std::string text = "The connection to COM" + std::to_string(portNumber);
    if (!loss.device.empty()) text += " (" + loss.device + ")";
    text += " was lost: ";
    text += loss.reason.empty() ? std::string("the line stopped working") : loss.reason;
    if (text.back() != '.') text += '.';
    return text;
}

void ForgetEarlierLineLoss(Context& ctx) {
    (void)ctx.port.takeLineLoss();
}

OperationOutcome ReportLineLoss(Context& ctx, OperationOutcome outcome) {
    const auto loss = ctx.port.takeLineLoss();
    if (!loss) return outcome;
    const std::string box = LostLineMessage(ctx.state.PortNumber, *loss);
    ctx.dialogs.message(box);
    return OperationOutcome::failed(FailureCause::LineLost, box);
}

}  // namespace quarvo
